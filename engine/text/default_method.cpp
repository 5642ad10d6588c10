// The built-in default method text: column, eluents, gradient and the 32 compounds of the default
// library, each with one condition (ln k slope 11, intercept from 0.01 to 15).
#include "text/default_method.h"

#include "base/number_format.h"

#include <string>

namespace engine {
namespace {

// Blanks in front of the ln k slope of a compound, as the default library pads them.
int slope_padding(int id) {
    if (id == 15)
        return 0;
    if (id == 10 || (id >= 20 && id % 2 == 0))
        return 4;
    if (id < 10 && id % 2 == 1)
        return 6;
    return 5;
}

std::string compound_entry(const std::string& id, int padding, double intercept) {
    return "<pk id=\"" + id + "\"><sel>1</sel><ls>" + std::string(static_cast<std::size_t>(padding), ' ') +
           "11</ls><lw>" + format_general(intercept) + "</lw></pk>";
}

} // namespace

std::string build_default_method_text() {
    std::string text =
        "<input type=\"pe\" coltype=\"sc\" mod=\"new stuff\"><sols><sol><mres>1.5</mres></sol></sols>"
        "<col id=\"1\" phase=\"Vantor C18\"><inlet><reg>constant</reg></inlet><setpoints><of>1</of>"
        "<dv>2.3</dv></setpoints><ph><ef>95</ef><dm>50</dm>";
    text += "<dl>50</dl><injvol>6</injvol><ex>32</ex></ph><le>150</le><di>4.6</di><fi>5</fi><lph>4.5</lph>"
            "<slva_total>1</slva_total><slvb_total>1</slvb_total><slva>water  </slva><pea>100</pea>"
            "<slvb>acetonitrile  </slvb>100</peb>";
    text += "<slvaa_total>1</slvaa_total><slvbaa_total>1</slvbaa_total><slvaa>TFA  </slvaa><peaa>1</peaa>"
            "<slvba>TFA</slvba><peb>0.8</peb><oven><temp>40</temp></oven>";
    text += "<gradient><level><percent_b>0</percent_b><hold>1</hold><time>10</time></level><level>"
            "<percent_b>100</percent_b><hold>1</hold><time>60.1</time></level></gradient><ti>";
    text += "<lib_total>1</lib_total>";
    text += compound_entry("0a", 5, 0.01);
    text += compound_entry("0b", 5, 0.125);
    for (int id = 1; id <= 30; ++id)
        text += compound_entry(std::to_string(id), slope_padding(id), id / 2.0);
    text += "</ti></col></input>";
    return text;
}

} // namespace engine
