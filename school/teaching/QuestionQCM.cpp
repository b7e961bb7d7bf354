// A questionnaire's question: copies, the statement's cleaning, the checks
// of an edited question and its picture.
#include "school/teaching/QuestionQCM.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "foundation/noyau/Base64.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/ConversionImage.h"
#include "school/teaching/TrousQCM.h"

namespace tessaron {

namespace questionqcm_detail {

// The bytes of a picture file at most; larger ones are not read.
constexpr size_t KTailleMaxFichierImageQCM = 32u << 20;

// Two answers whose texts are equal once ASCII letters are in upper case.
bool ADesDoublons(const TQuestion& AQuestion) {
  std::vector<UString> LVus;
  for (const auto& e : AQuestion.Elements()) {
    // Accented letters keep their case: "Oui" and "OUI" are duplicates, "É" and "é" are not. Two
    // empty answers are duplicates too.
    UString LCle = MajusculesAscii(e->FAnswer);
    for (const UString& v : LVus)
      if (v == LCle) return true;
    LVus.push_back(std::move(LCle));
  }
  return false;
}

bool ABonneReponse(const TQuestion& AQuestion) {
  for (const auto& e : AQuestion.Elements())
    if (e->FBonneReponse) return true;
  return false;
}

// The result is false in every case, so a check can set its message and leave in one return
// statement.
bool Refuser(UString& AErrMsg, const TChaineRessource& AMessage) {
  AErrMsg = Charger(AMessage);
  return false;
}

int32_t Arrondi(double v) {
  return int32_t(std::lround(v));
}

// The image reduced into the largest size, and the reduction's message.
TImageRVB Reduire(TImageRVB AImage, UString& AErrMsg) {
  bool LReduite = false;
  if (AImage.Largeur > KLargeurMaxImageQCM) {
    // The height follows the width in proportion, and at least 1 pixel stays: 10000 x 10 would
    // give 0.32, rounded to 0.
    const int32_t h =
        std::max(1, Arrondi(double(AImage.Hauteur) * KLargeurMaxImageQCM / AImage.Largeur));
    AImage = Redimensionner(AImage, KLargeurMaxImageQCM, h);
    LReduite = true;
  }
  // Tests the height left by the first step. A 400 x 1000 image becomes 320 x 800, then 96 x 240.
  // This step can only narrow the image, so the width limit still holds.
  if (AImage.Hauteur > KHauteurMaxImageQCM) {
    const int32_t l =
        std::max(1, Arrondi(double(AImage.Largeur) * KHauteurMaxImageQCM / AImage.Hauteur));
    AImage = Redimensionner(AImage, l, KHauteurMaxImageQCM);
    LReduite = true;
  }
  // Without a reduction AErrMsg is not touched; the caller must have emptied it.
  if (LReduite)
    AErrMsg = Format(RS_QCMImageRedimensionnee,
                     {KLargeurMaxImageQCM, KHauteurMaxImageQCM, AImage.Largeur, AImage.Hauteur});
  return AImage;
}

}  // namespace questionqcm_detail

using namespace questionqcm_detail;

void TQuestion::Clear() {
  FRangFichier = 0;
  FNameID.clear();
  FIdentEditeur = 0;
  FType = GEQ_Inconnu;
  FEnonceBalise.clear();
  FNote = 1;
  FEnonceHTML.clear();
  FElements.clear();
  FImage = TImageQCM();
}

void TQuestion::Assign(const TQuestion& AQuestion) {
  // Without this test, Clear would destroy the source before it is copied.
  if (&AQuestion == this) return;
  Clear();
  // Each answer is duplicated directly and not through AjouterTagElement, which would reset its
  // FRangFichier and empty its FClozeList.
  for (const auto& e : AQuestion.FElements)
    FElements.push_back(std::make_unique<TElementQuestion>(*e));
  FNameID = AQuestion.FNameID;
  SetEnonceHTML(AQuestion.FEnonceHTML);
  FRangFichier = AQuestion.FRangFichier;
  FType = AQuestion.FType;
  FNote = AQuestion.FNote;
  // Must come after SetEnonceHTML, which empties this cache.
  FEnonceBalise = AQuestion.FEnonceBalise;
  FIdentEditeur = AQuestion.FIdentEditeur;
  if (AQuestion.FImage.Largeur > 0) FImage = AQuestion.FImage;
}

TElementQuestion* TQuestion::AjouterTagElement(std::unique_ptr<TElementQuestion> AElement) {
  // The rank is the count before the insertion, hence the new index. AElement must not be nil.
  AElement->FRangFichier = int32_t(FElements.size());
  AElement->FClozeList.clear();
  FElements.push_back(std::move(AElement));
  // The answer lives in its own allocation, so this pointer stays valid when the array grows,
  // until the answer is removed.
  return FElements.back().get();
}

TElementQuestion* TQuestion::AjouterTagElement(const TElementQuestion& AElement) {
  return AjouterTagElement(std::make_unique<TElementQuestion>(AElement));
}

void TQuestion::SupprimerTagElement(const TElementQuestion* AElement) {
  // Compares addresses, not contents: an equal copy removes nothing. The remaining answers keep
  // their FRangFichier, so removing rank 1 of 0, 1, 2 leaves 0 and 2.
  std::erase_if(FElements, [&](const auto& e) { return e.get() == AElement; });
}

void TQuestion::SetNote(int32_t ANote) {
  FNote = std::clamp(ANote, 1, 20);
}

void TQuestion::SetEnonceHTML(UStringView AEnonce) {
  // Built aside, so AEnonce may be a view of the present statement. A lone CR or LF is kept.
  UString LTexte;
  LTexte.reserve(AEnonce.size());
  for (size_t i = 0; i < AEnonce.size(); ++i) {
    if (AEnonce[i] == u'\r' && i + 1 < AEnonce.size() && AEnonce[i + 1] == u'\n') {
      ++i;
      continue;
    }
    LTexte.push_back(AEnonce[i]);
  }
  constexpr UStringView KSaut = u"<br />";
  // The line ends are already gone, so breaks on separate lines count as adjacent: "<br />", CR
  // LF, "<br />Texte" gives "Texte". Another spelling such as "<br/>" stops the loop.
  size_t LDebut = 0;
  while (UStringView(LTexte).substr(LDebut, KSaut.size()) == KSaut) LDebut += KSaut.size();
  FEnonceHTML = LTexte.substr(LDebut);
  FEnonceBalise.clear();
}

UString TQuestion::GetValeurSolution(const TElementQuestion& AElement) const {
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      return DepuisUtf8(std::to_string(AElement.FFraction));
    case GEQ_ShortAnswer:
      return AElement.FAnswer;
    case GEQ_Matching:
      return AElement.FAssociation;
    default:
      // The cloze kinds come here too: their answers are in the statement, not in the elements.
      return {};
  }
}

bool TQuestion::ValidationQuestion(UString& AErrMsg) const {
  // The first check that fails gives the message and the later ones are not run. A kind outside
  // the cases is refused with this empty text.
  AErrMsg.clear();
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      if (FElements.size() < 2) return Refuser(AErrMsg, RS_QCMDeuxPropositions);
      if (ADesDoublons(*this)) return Refuser(AErrMsg, RS_QCMDoublons);
      if (!ABonneReponse(*this))
        return Refuser(AErrMsg,
                       FType == GEQ_MultiChoice ? RS_QCMBonnesReponses : RS_QCMBonneReponse);
      return true;
    case GEQ_ShortAnswer:
      if (FElements.empty()) return Refuser(AErrMsg, RS_QCMUneReponse);
      if (ADesDoublons(*this)) return Refuser(AErrMsg, RS_QCMDoublons);
      return true;
    case GEQ_Matching:
      if (FElements.size() < 2) return Refuser(AErrMsg, RS_QCMDeuxAssociations);
      return true;
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable: {
      // Blanks are counted in the statement itself; FElements plays no part for the cloze kinds.
      const size_t LTrous = ChoixDesTrous(FEnonceHTML).size();
      if (LTrous == 0) return Refuser(AErrMsg, RS_QCMUnTrou);
      // Both lists come from the same statement: 3 blanks with 2 right answers are refused.
      if (FType == GEQ_ClozeField && LTrous != BonnesReponsesDesTrous(FEnonceHTML).size())
        return Refuser(AErrMsg, RS_QCMTousLesTrous);
      if (FType == GEQ_ClozeFixed && LTrous < 2) return Refuser(AErrMsg, RS_QCMDeuxTrous);
      return true;
    }
    default:
      return false;
  }
}

void TQuestion::SetImageBase64(UStringView AImgBase64) {
  std::string LTexte;
  LTexte.reserve(AImgBase64.size());
  for (char16_t c : AImgBase64) LTexte.push_back(char(uint8_t(c)));
  const std::optional<std::vector<uint8_t>> LOctets = DecoderBase64(LTexte);
  if (!LOctets || LOctets->empty()) return;
  try {
    // Decoded to prove that the bytes are a readable PNG and to get its size. The bytes kept are
    // those received, neither encoded again nor reduced.
    const TImageRVB LImage = DecoderPNG(LOctets->data(), LOctets->size());
    FImage = TImageQCM{*LOctets, LImage.Largeur, LImage.Hauteur};
  } catch (const Exception&) {
    FImage = TImageQCM();
  }
}

bool TQuestion::GetPngBytesBase64(UString& ABase64Buffer) const {
  // On false ABase64Buffer keeps what it held.
  if (FImage.EstVide() || FImage.Largeur < 1) return false;
  ABase64Buffer = DepuisUtf8(EncoderBase64Lignes(FImage.Png));
  return true;
}

void TQuestion::ChargerImageOctets(const std::vector<uint8_t>& AOctets, const UString& AExtension,
                                   UString& AErrMsg) {
  AErrMsg.clear();
  try {
    const TImageRVB LImage =
        Reduire(DecoderImageSelonExtension(AOctets.data(), AOctets.size(), AExtension), AErrMsg);
    // FImage is replaced once decoding, reduction and encoding have all succeeded, so a failure
    // leaves the former picture. The message then replaces any left by the reduction; a message
    // alone does not mean failure.
    FImage = TImageQCM{EncoderPNG(LImage, 9), LImage.Largeur, LImage.Hauteur};
  } catch (const Exception&) {
    AErrMsg = Charger(RS_QCMImageIllisible);
  }
}

void TQuestion::ChargerImage(const UString& AFilePath, UString& AErrMsg) {
  AErrMsg.clear();
  ISystemeFichiers& LFichiers = SystemeFichiers();
  const int f = LFichiers.Ouvrir(VersUtf8(AFilePath), O_RDONLY | O_CLOEXEC);
  if (f < 0) return;
  const off_t LTaille = LFichiers.Positionner(f, 0, SEEK_END);
  std::vector<uint8_t> LOctets;
  // Positionner gives a negative value on failure, tested before the conversion to size_t would
  // turn it into a huge size.
  bool LLu = LTaille >= 0 && size_t(LTaille) <= KTailleMaxFichierImageQCM;
  if (LLu) {
    LOctets.resize(size_t(LTaille));
    size_t LFait = 0;
    while (LLu && LFait < LOctets.size()) {
      // Reads at an explicit offset, so the position left at the end by the size query does not
      // matter. A read may return fewer bytes than asked, hence the loop; 0 or a negative result
      // before the full size is a failure.
      const ssize_t n =
          LFichiers.LireA(f, LOctets.data() + LFait, LOctets.size() - LFait, off_t(LFait));
      LLu = n > 0;
      if (LLu) LFait += size_t(n);
    }
  }
  // Closed before the result is examined, so the refusal and the decoding both start with the
  // descriptor released.
  LFichiers.Fermer(f);
  if (!LLu) {
    AErrMsg = Charger(RS_QCMImageIllisible);
    return;
  }
  const size_t LPoint = AFilePath.rfind(u'.');
  // The extension keeps its dot: "carte.v2.png" gives ".png", and a path without a dot gives an
  // empty one.
  ChargerImageOctets(LOctets, LPoint == UString::npos ? UString() : AFilePath.substr(LPoint),
                     AErrMsg);
}

void FreeTArrayQuestions(std::vector<std::unique_ptr<TQuestion>>& AQuestions) {
  // Destroys the questions with their answers: pointers taken from them are no longer valid.
  AQuestions.clear();
}

}  // namespace tessaron
