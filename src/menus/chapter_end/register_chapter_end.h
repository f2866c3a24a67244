// Registration of the chapter end panel and the timed chapters.
#pragma once

namespace gloam {

class Registry;

void registerChapterEnd(Registry& r);

}  // namespace gloam
