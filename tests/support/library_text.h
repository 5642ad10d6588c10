// A small compound library as a file holds it, for the tests of the library reader: two compounds
// measured at one condition (one temperature, eluent and pH), and the file's lines. Lines counted
// from 1: 3 the column, 4 and 5 the eluents, 6 the additive, 8 the temperatures, 9 the phase type,
// 10 the gradient counts, 12-13 and 15-16 the reference gradients, 17 "Library", 18 the condition
// count, 19 and 20 the compounds, 21 "end".
#pragma once

#include <string>
#include <vector>

namespace library_text {

inline const char* const neutrals = "Vantor C18\n"
                                    "Test neutrals\n"
                                    "150,4.6,5\n"
                                    "1,1,water,100\n"
                                    "1,1,acetonitrile\n"
                                    "1,1,formic acid,10,0,2.7,off,on\n"
                                    "0,0\n"
                                    "1,30\n"
                                    "Reversed-Phase\n"
                                    "2,2,0.5,0.01\n"
                                    "Gradient 1\n"
                                    "20,5,1\n"
                                    "0,95,1\n"
                                    "Gradient 2\n"
                                    "60,5,1\n"
                                    "0,95,1\n"
                                    "Library\n"
                                    "1\n"
                                    "uracil,66-22-8,1,0.1,0.5\n"
                                    "caffeine,58-08-2,2,2.5,8\n"
                                    "end\n";

// Reference gradients of three levels, with their counts line: lines 10 to 18 of a library.
inline const std::string three_level_gradients = "3,3,0.7,0.02\n"
                                                 "Gradient 1\n"
                                                 "25,10,1.5\n"
                                                 "10,50,1.5\n"
                                                 "0,90,1.5\n"
                                                 "Gradient 2\n"
                                                 "50,20,2\n"
                                                 "20,50,2\n"
                                                 "0,80,2\n";

// The head of a richer library, lines 1 to 18: two parts and two runs of each eluent and additive, two
// temperatures, a normal-phase column and the reference gradients of three levels; "Library", the
// condition count, the compounds and "end" follow.
inline const std::string rich_head = std::string("Vantor C18\n"
                                                 "Rich\n"
                                                 "100,3,2.7\n"
                                                 "2,2,aqueous,100,90,methanol,0,10\n"
                                                 "2,2,acetonitrile,60,40,propanol,40,60\n"
                                                 "2,2,formate,10,1,3,20,2,4,acetate,5,0,5,6,0,6,on,off\n"
                                                 "2,2,ammonia,7,3,9,8,4,10,tris,1,1,8,2,2,8.5\n"
                                                 "2,35,55\n"
                                                 "Normal-Phase\n") +
                                     three_level_gradients;

// The lines of a text, each ended by "\n".
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The text with the first `from` in it replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

} // namespace library_text
