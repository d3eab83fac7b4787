#pragma once
// The pick motor dialogs without their window: the catalogs offered, and the cascade catalog ->
// manufacturer -> family -> product key, each refill choosing the first entry of its list and
// emptying every list below an empty one. Okay's hand-over is computed here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace selection {

// The catalogs a pick dialog offers: rotary by the motor-type list index (0 all, 1 stepper,
// 2 servo, 3 direct drive; none for another index), linear the one linear catalog.
std::vector<std::string> PickDatabases(bool rotary, int16_t motorTypeIndex);

struct PickEntries {
    std::vector<std::string> Names;
    std::vector<int16_t> Ids;
};

// The catalog queries of the cascade; the default reads the user catalogs.
struct PickSource {
    std::function<PickEntries(const std::string& catalog)> Manufacturers;
    std::function<PickEntries(const std::string& catalog, int16_t manufacturerId)> Families;
    std::function<PickEntries(const std::string& catalog, int16_t manufacturerId, int16_t familyId)> Products;
    std::function<int16_t(const std::string& catalog, const std::string& manufacturer, const std::string& family)>
        FamilyMotorType;
};
PickSource CatalogPickSource();

struct PickResult {
    std::string Database, Manufacturer, Family, ProductKey;
    int16_t MotorType = -1;
};

class PickCascade {
public:
    explicit PickCascade(PickSource source) : mSource(std::move(source)) {}

    // The catalogs offered; the first is chosen and the lists below are filled.
    void SetDatabases(std::vector<std::string> databases);
    // An index outside its list chooses nothing (-1) and empties the lists below.
    void ChooseDatabase(int index);
    void ChooseManufacturer(int index);
    void ChooseFamily(int index);
    void ChooseProduct(int index) {
        mProduct = index >= 0 && static_cast<std::size_t>(index) < mProducts.Names.size() ? index : -1;
    }

    const std::vector<std::string>& Databases() const { return mDatabases; }
    const std::vector<std::string>& Manufacturers() const { return mManufacturers.Names; }
    const std::vector<std::string>& Families() const { return mFamilies.Names; }
    const std::vector<std::string>& Products() const { return mProducts.Names; }
    int Database() const { return mDatabase; }
    int Manufacturer() const { return mManufacturer; }
    int Family() const { return mFamily; }
    int Product() const { return mProduct; }

    // What Okay hands over: the chosen names, "" for a list without a choice.
    PickResult Okay() const;

private:
    void fillManufacturers();
    void fillFamilies();
    void fillProducts();

    PickSource mSource;
    std::vector<std::string> mDatabases;
    PickEntries mManufacturers, mFamilies, mProducts;
    int mDatabase = -1, mManufacturer = -1, mFamily = -1, mProduct = -1;
};

}  // namespace selection
