// A skinned control for tests: a widget forwarding ISkinnable to its
// skinnable object S, counting its handler's calls and keeping the last
// skin data the handler saw.
#pragma once

#include <QWidget>

#include "console/controls/skin/CvSkinnable.h"

namespace tessaron::essai {

template <class S>
class TControleSkinnable : public QWidget, public TSkinnableParDelegation<S> {
 public:
  explicit TControleSkinnable(QWidget* AParent = nullptr)
      : QWidget(AParent), TSkinnableParDelegation<S>(this) {
    this->SetOnInitialiseSkinData([this](TCvbsSkinData* ASkin) {
      ++FAppels;
      FDernier = ASkin;
    });
  }
  int FAppels = 0;
  TCvbsSkinData* FDernier = nullptr;
};

using TControleEssai = TControleSkinnable<TCvCustomSkinnable>;

}  // namespace tessaron::essai
