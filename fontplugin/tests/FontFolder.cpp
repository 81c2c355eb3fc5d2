/*
 * Gives the bundle path of the Kidprint font and reads any file whole as bytes; a file that cannot
 * be opened reads as empty.
 */
#include "FontFolder.h"

#include <fstream>
#include <iterator>

namespace kwxtest {

std::string KidprintFile()
{
    return RB_BUNDLE_DIR "/Resources/Kidprint Regular.scr";
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace kwxtest
