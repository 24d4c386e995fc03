#pragma once

#include <string>
#include <string_view>

namespace carrierstats {

// The resource path (":/pictures/...svg") of the drawing that the main window
// shows in the picture control named imageName ("Image1" ... "Image20").
// Controls that show the same formula share one drawing. The first call
// registers the drawings with Qt's resource system, so a program that takes
// its paths from here needs no Q_INIT_RESOURCE of its own.
// Throws std::out_of_range for a name that is not one of the window's pictures.
const char* pictureResourcePath(std::string_view imageName);

// The resource path (":/pictures/...picture") of the recording of that
// drawing, which the window replays: the view box's size (QSizeF) and the
// QPicture of the drawing in view-box coordinates, in one QDataStream.
std::string pictureRecordingPath(std::string_view imageName);

}  // namespace carrierstats
