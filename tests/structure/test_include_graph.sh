#!/usr/bin/env bash
# The structure check over small trees: a tree that keeps the structure passes and shows its
# graph; each break, added alone to it, fails and is named.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# core <- calc <- windows <- design (with design/logic), profile; platform/qt over platform/view.
clean_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"/{core,calc,windows,design/logic,profile,platform/qt,platform/view,build/include}
  cd "$work/tree"
  echo '#pragma once' > core/a.h
  printf '#include "core/a.h"\n' > calc/c.h
  printf '#include "calc/c.h"\n' > windows/w.h
  printf '#include "design/logic/r.h"\n#include "windows/w.h"\n#include "d.h"\n' > design/d.cpp
  echo '#pragma once' > design/d.h
  printf '#include "calc/c.h"\n#include "core/text_ids.h"\n' > design/logic/r.h
  printf '#include "windows/w.h"\n#include "profile.moc"\n' > profile/p.cpp
  echo '#pragma once' > profile/p.h
  printf '#include "platform/view/v.h"\n' > platform/qt/g.cpp
  echo '#pragma once' > platform/view/v.h
  printf '#include "profile/p.h"\n' > build/include/ignored.h  # build folders are not the tree's
  printf 'add_library(profile p.cpp)\ntarget_link_libraries(profile PUBLIC windows\n  calc)  # design\n' > profile/CMakeLists.txt
  printf 'corvane_include_root(design design)\ntarget_include_directories(design PRIVATE ${PROJECT_SOURCE_DIR}/tests)\n' \
    > design/CMakeLists.txt
  cd - >/dev/null
}

expect() {  # expect <name> <0|1> <text the output holds>
  local name=$1 status=$2 text=$3 out rc=0
  out=$("$script" --check "$work/tree" 2>&1) || rc=$?
  if [[ $rc -ne $status ]] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $rc (wanted $status), output:"
    echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

clean_tree
expect "a tree that keeps the structure" 0 "the window folders stand side by side"
graph=$("$script" "$work/tree")
for line in "design -> design/logic windows" "design/logic -> calc core" "platform/qt -> platform/view" "profile -> windows"; do
  grep -qxF "$line" <<<"$graph" || { echo "FAIL graph: no line '$line' in:"; echo "$graph" | sed 's/^/    /'; failures=$((failures + 1)); }
done

# One break per case: file, content, what the check names.
cases=(
  'design/d2.cpp|#include "profile/p.h"|window folder design includes window folder profile (design/d2.cpp: "profile/p.h")'
  'design/logic/r2.cpp|#include "../../profile/p.h"|window folder design/logic includes window folder profile'
  'profile/p2.h|#include "design/logic/r.h"|window folder profile includes window folder design/logic'
  'platform/qt/g2.cpp|#include "core/a.h"|platform folder platform/qt includes core'
  'platform/view/v2.h|#include "core/text_ids.h"|platform folder platform/view includes core'
  'profile/CMakeLists.txt|target_link_libraries(profile PUBLIC windows\n  design_logic calc)|window folder profile links design_logic'
  'platform/CMakeLists.txt|target_link_libraries(platform_qt PUBLIC core_ui)|platform links core_ui'
  'fills/CMakeLists.txt|target_include_directories(fills PUBLIC ${PROJECT_SOURCE_DIR})|fills/CMakeLists.txt declares the source tree'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file content text <<<"$c"
  clean_tree
  mkdir -p "$work/tree/$(dirname "$file")"
  printf '%b\n' "$content" > "$work/tree/$file"
  expect "$file" 1 "$text"
done

if [[ $failures -gt 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "structure check: every case as expected"
