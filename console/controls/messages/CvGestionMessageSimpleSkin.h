// The console's simple-message handler: each message shown in a skinned
// message box (skin 1 of the registered skin manager, none without one).
// The boxes are parentless windows; a box shown modally is freed when the
// show returns, an information box queued without waiting frees itself
// when closed. Main thread only.
#pragma once

#include <cstdint>

#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {

// The button kinds of a handler's button set: bit 0 CvBYes, 1 CvBNo,
// 2 CvBCancel, 3 CvBOK when the whole set is 12 else CvBFermer, 4 CvBRetry,
// 6 CvBYesToAll, 7 CvBNoToAll; the other bits add nothing.
TCvBDBoutons BoutonsMessageSimple(uint16_t ABoutons);
// The answer when the message is not shown: 1 for kinds 3 and 4, else 6.
int32_t ReponseMessageSimpleNonAffiche(int32_t AGenre);
// The width fitted to a message: the largest of 300, each line of AMessage
// (ended by CR LF, CR or LF) in "Arial" 9 plus 30, ATitre in bold plus 30.
int32_t LargeurAjusteeMessageSimple(UStringView AMessage, UStringView ATitre);

class TGestionMessageSimpleSkin : public TObjetInterfacable, public virtual IGestionMessageSimple {
 public:
  TS_CLASSE(TGestionMessageSimpleSkin, TObjetInterfacable)
  TS_INTERFACES(IGestionMessageSimple)
  explicit TGestionMessageSimpleSkin(bool AEstInteractif);

  // AGenre: 0 and 3 information, 1 confirmation, 4 the mascot, others the
  // skinned dialog under ATitre. AControle (a QWidget*): shown inside the
  // box, the box then always waited for, the control given back to its
  // parent with its alignment afterwards. Without control, a box with
  // choices (the mascot's caption is then AMessage) holds the text, the
  // title for kinds 0, 1 and 3, and the fitted width when asked.
  int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage, const UString& ATitre,
                                int32_t AGenre, uint16_t ABoutons, void* AControle,
                                bool AAjusterLargeur, bool AAttendre) override;
  // As above without control, in a box closing itself after ADelai ms (0:
  // never); its answer 0 when the delay closed it.
  int32_t AfficherMessageTemporise(const UString& AMessage, const UString& ATitre, int32_t ADelai,
                                   int32_t AGenre, int32_t ABoutons, int32_t AAttendre) override;
  bool EstInteractif() override { return FEstInteractif; }

 private:
  bool FEstInteractif;
};

}  // namespace tessaron
