#pragma once
// Fixture catalogs for the searches, built under the shipped file names, whose outcome against
// the fixture axes (search_fixture.h) is known by hand.
//
// Servo catalog, family CSM (type 12), motors with the data of the shipped CSM-060-064-230 (rotor
// 2.6e-5 kg·m², encoder and Hall feedback, MaxSpeed 100 rev/s):
//   1 CSM-A  status 1, two pairings (CDA-230-03 and CDA-230-06, the same values): passes;
//   2 CSM-B  status 0: admitted only by a product-status choice with a status tool off;
//   3 CSM-C  MaxSpeed 5 rev/s, below the demand of 10: dropped by the speed check;
//   4 CSM-D  rotor 5e-6: load to rotor inertia 20, above the discard factor 10: dropped;
//   5 CSM-E  its WindingResistance is empty: passes the catalog checks, cannot reach the model.
// Drives: CDA-230-03 (3/9 A, encoder, status 1) passes the model; CDA-230-03R (resolver only)
// fails the pretest (feedback); CDA-230-03M (status 0) passes the model like CDA-230-03.
//
// Stepper catalog, family CST (type 15), rotor 2e-5 kg·m² (inertia ratio 5), 48 V:
//   1 CST-1 (status 0) pairing SD-A 0.3 / 0.6 N·m, continuous curve (0, 0.5) (1000, 0.3)
//     (2000, 0.1) rpm/N·m: at 600 rpm 0.38 carries the peak 0.1508 and the RMS 0.0674: listed;
//   2 CST-2 pairing SD-A, continuous curve (0, 0.12) (1000, 0.1): 0.108 at 600 rpm is below the
//     peak demand: dropped;
//   3 CST-3 no pairing, no curve, rated 0.2 N·m above the RMS demand: listed with the drive "-";
//   4 CST-4 pairing SD-B with peak-curve rows only: the stepper's first (continuous) curve finds
//     no point though the pair has rows: dropped.
//
// Linear catalog, family CLF (type 201), motors with the data of the shipped CLF-040-200-230:
//   1 CLF-A passes on CDA-230-06 (6/18 A, encoder and SinCos); CDA-230-06R (resolver) fails the
//     pretest;
//   2 CLF-B MaxSpeed 0.5 m/s (500 mm/s) below the demand of 1000 mm/s: dropped;
//   3 CLF-C status 0, otherwise as CLF-A.
#include <string>

#include "catalog/linear_search.h"
#include "catalog/rotary_search.h"
#include "search_fixture.h"

namespace search_test {

inline std::string ServoCatalog() {
    std::string sql =
        "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
        "INSERT INTO MotorFamilies VALUES (1, 'CSM', 1, 12);\n";
    const auto motor = [](int id, const char* key, std::map<std::string, std::string> extra) {
        extra["ID"] = std::to_string(id);
        extra["ProductKey"] = std::string("'") + key + "'";
        if (!extra.count("Ranking")) extra["Ranking"] = "1";
        return MotorSql(ServoMotorValues(), extra);
    };
    sql += motor(1, "CSM-A", {});
    sql += motor(2, "CSM-B", {{"Ranking", "0"}});
    sql += motor(3, "CSM-C", {{"MaxSpeed", "5"}});
    sql += motor(4, "CSM-D", {{"Inertia", "5e-06"}});
    sql += motor(5, "CSM-E", {{"WindingResistance", "NULL"}});
    sql +=
        "INSERT INTO Drives VALUES (1, 'CDA-230-03', 1, 0.641, 2.05, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (6, 'CDA-230-06', 1, 0.641, 2.05, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (2, 'CDA-230-03', 2, 0.641, 2.05, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (3, 'CDA-230-03', 3, 0.641, 2.05, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (4, 'CDA-230-03', 4, 0.641, 2.05, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (5, 'CDA-230-03', 5, 0.641, 2.05, 55, 0, 0, 95);\n";
    sql += DriveRow("CDA-230-03", 230, "VAC", 325, 3, 9, kEncoderFeedback, 1);
    sql += DriveRow("CDA-230-03R", 230, "VAC", 325, 3, 9, kResolverFeedback, 1);
    sql += DriveRow("CDA-230-03M", 230, "VAC", 325, 3, 9, kEncoderFeedback, 0);
    return sql;
}

inline std::map<std::string, std::string> StepperValues() {
    return {{"Voltage", "48"},    {"NominalTorque", "0.3"}, {"MaxTorque", "0.6"},
            {"Inertia", "2e-05"}, {"BrakeInertia", "0"},    {"MaxSpeed", "50"},
            {"Kt", "0.5"},        {"Weight", "5"},          {"MotorType", "'ROTARY'"}};
}

inline std::string StepperCatalog() {
    std::string sql =
        "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
        "INSERT INTO MotorFamilies VALUES (1, 'CST', 1, 15);\n";
    const auto motor = [](int id, const char* key, std::map<std::string, std::string> extra) {
        extra["ID"] = std::to_string(id);
        extra["ProductKey"] = std::string("'") + key + "'";
        return MotorSql(StepperValues(), extra);
    };
    sql += motor(1, "CST-1", {{"Ranking", "0"}});
    sql += motor(2, "CST-2", {});
    sql += motor(3, "CST-3", {{"NominalTorque", "0.2"}});
    sql += motor(4, "CST-4", {});
    sql +=
        "INSERT INTO Drives VALUES (11, 'SD-A', 1, 0.3, 0.6, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (12, 'SD-A', 2, 0.3, 0.6, 55, 0, 0, 95);\n"
        "INSERT INTO Drives VALUES (14, 'SD-B', 4, 0.3, 0.6, 55, 0, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (1, 11, 0, 48, 0, 11, 0.5, 55, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (1, 11, 0, 48, 1000, 11, 0.3, 55, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (1, 11, 0, 48, 2000, 11, 0.1, 55, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (2, 12, 0, 48, 0, 11, 0.12, 55, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (2, 12, 0, 48, 1000, 11, 0.1, 55, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (4, 14, -1, 48, 0, 11, 0.9, 55, 0, 95);\n"
        "INSERT INTO MotorPerformance VALUES (4, 14, -1, 48, 1000, 11, 0.8, 55, 0, 95);\n";
    return sql;
}

inline std::string LinearCatalog() {
    std::string sql =
        "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
        "INSERT INTO MotorFamilies VALUES (1, 'CLF', 1, 201);\n";
    const auto motor = [](int id, const char* key, std::map<std::string, std::string> extra) {
        extra["ID"] = std::to_string(id);
        extra["ProductKey"] = std::string("'") + key + "'";
        if (!extra.count("Ranking")) extra["Ranking"] = "1";
        return MotorSql(LinearMotorValues(), extra);
    };
    sql += motor(1, "CLF-A", {});
    sql += motor(2, "CLF-B", {{"MaxSpeed", "0.5"}});
    sql += motor(3, "CLF-C", {{"Ranking", "0"}});
    sql +=
        "INSERT INTO Drives VALUES (21, 'CDA-230-06', 1, 0, 0, 55, 200, 495, 95);\n"
        "INSERT INTO Drives VALUES (22, 'CDA-230-06', 2, 0, 0, 55, 200, 495, 95);\n"
        "INSERT INTO Drives VALUES (23, 'CDA-230-06', 3, 0, 0, 55, 200, 495, 95);\n";
    sql += DriveRow("CDA-230-06", 230, "VAC", 325, 6, 18, kEncoderFeedback, 1);
    sql += DriveRow("CDA-230-06R", 230, "VAC", 325, 6, 18, kResolverFeedback, 1);
    return sql;
}

// The three catalogs as the user catalogs, the two axes, and the drive tables read.
class SearchCatalogs : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        makeCatalog("CorvaneSteppers.UDB", StepperCatalog());
        makeCatalog("CorvaneServos.UDB", ServoCatalog());
        makeCatalog("CorvaneLinear.UDB", LinearCatalog());
        openUserCatalogs({"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneLinear.UDB"});
        BuildRotaryAxis();
        BuildLinearAxis();
    }

    // The arguments of a search of the fixture axes in a catalog's family.
    RotarySearchArguments rotary(const std::string& database, const std::string& family) {
        RotarySearchArguments a;
        a.Database = database;
        a.Manufacturer = "Corvane";
        a.Family = family;
        a.LoadInertia = kLoadInertia;
        a.RequiredSpeed = 10;
        a.Axis = kRotaryAxis;
        a.RateNow = true;
        a.DriveCount = 3;
        a.Status = {1, 2, 3};
        return a;
    }
    LinearSearchArguments linear() {
        LinearSearchArguments a;
        a.Database = "CorvaneLinear.UDB";
        a.Manufacturer = "Corvane";
        a.Family = "CLF";
        a.RequiredSpeed = 1000;
        a.Axis = kLinearAxis;
        a.RateNow = true;
        a.DriveCount = 2;
        a.Status = {1, 2, 3};
        return a;
    }
};

}  // namespace search_test
