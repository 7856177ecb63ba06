/*
 * Runs the layout check and writes the faults it finds as indented JSON, together with the screen
 * size; when there are none, the report still carries an empty list.
 */
#include "scenes/LayoutReport.h"

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Screen.h"

namespace stel {

bool LayoutReport::Write(const std::string& path) {
    nlohmann::json faults = nlohmann::json::array();
    for (const LayoutFault& f : LayoutCheck::Run())
        faults.push_back({{"rule", f.rule}, {"subject", f.subject}, {"other", f.other}});
    const nlohmann::json report{{"screen", {Screen::width, Screen::height}}, {"faults", faults}};
    return !AtomicFile::Write(path, report.dump(2) + "\n");
}

}  // namespace stel
