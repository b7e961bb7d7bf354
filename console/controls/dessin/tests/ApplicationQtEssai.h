// The toolkit's application object that widget tests need, made once per
// process on the offscreen platform (unless QT_QPA_PLATFORM says otherwise)
// and kept to the end of the process: the console's own (TApplicationQt),
// which serves the main message loop inside Qt's.
#pragma once

class QApplication;

namespace tessaron::essai {

QApplication& ApplicationQt();

}  // namespace tessaron::essai
