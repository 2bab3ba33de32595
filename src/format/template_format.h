#pragma once
// Template numbers: "###.##"-style digit positions, halves rounded away from
// zero, a "%" prefix instead of truncation, trailing literals copied.
#include <string>
#include <string_view>

namespace veldar {

std::string template_format(float value, std::string_view tmpl);

}  // namespace veldar
