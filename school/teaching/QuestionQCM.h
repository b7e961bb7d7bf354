// A questionnaire's question in memory (TQuestion) with its answers
// (TElementQuestion): what the questionnaire document holds of it, the
// checks of an edited question, and its picture, a PNG image kept as its
// bytes. Pictures come from outside files and documents: their declared
// size is checked against the caps before decoding, and a corrupt one gives
// a message, never a crash. One caller at a time; arrays of questions handed
// out by the questionnaire model belong to the caller (FreeTArrayQuestions).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

TS_RESOURCESTRING(RS_QCMDeuxPropositions, u"Vous devez faire au moins deux propositions");
TS_RESOURCESTRING(RS_QCMDoublons, u"Des doublons ont été trouvés");
TS_RESOURCESTRING(RS_QCMBonnesReponses, u"Vous devez définir au moins une bonne réponse");
TS_RESOURCESTRING(RS_QCMBonneReponse, u"Vous devez définir la bonne réponse");
TS_RESOURCESTRING(RS_QCMUneReponse, u"Vous devez saisir au moins une réponse");
TS_RESOURCESTRING(RS_QCMDeuxAssociations, u"Vous devez saisir au moins deux associations");
TS_RESOURCESTRING(RS_QCMUnTrou, u"Vous devez définir au moins un trou");
TS_RESOURCESTRING(RS_QCMTousLesTrous,
                  u"Vous devez paramétrer des bonnes réponses pour tous les trous");
TS_RESOURCESTRING(RS_QCMDeuxTrous, u"Vous devez définir au moins 2 trous pour constituer la liste");
TS_RESOURCESTRING(
    RS_QCMImageRedimensionnee,
    u"La taille d'une image ne doit pas dépasser %dx%d. L'image a été redimensionnée en %dx%d");
TS_RESOURCESTRING(RS_QCMImageIllisible, u"L'image n'a pas pu être lue");

// The largest picture kept in a question.
inline constexpr int32_t KLargeurMaxImageQCM = 320;
inline constexpr int32_t KHauteurMaxImageQCM = 240;

// A question's picture: PNG bytes and their size; empty when none.
struct TImageQCM {
  std::vector<uint8_t> Png;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  bool EstVide() const { return Png.empty(); }
};

class TElementQuestion {
 public:
  // The percentage of the question's grade the answer earns (integer part).
  int32_t FFraction = 0;
  UString FAnswer;
  UString FFeedback;
  // The right-hand item of a matching pair.
  UString FAssociation;
  // The answer's position in the question as read from the file (from 0).
  int32_t FRangFichier = 0;
  bool FBonneReponse = false;
  // A cloze blank's choices in display order.
  std::vector<UString> FClozeList;

  void Assign(const TElementQuestion& AElement) { *this = AElement; }
};

class TQuestion {
 public:
  TQuestion() = default;
  TQuestion(const TQuestion&) = delete;
  TQuestion& operator=(const TQuestion&) = delete;

  // Empty name, statement and cache, position 0, publisher 0, kind unknown,
  // grade 1, no picture, no answers.
  void Clear();
  void FreeElements() { FElements.clear(); }
  // This question becomes a copy of AQuestion (its picture only when it has
  // a width).
  void Assign(const TQuestion& AQuestion);
  // Appends the answer (owned from now on): its FRangFichier becomes its
  // index, its FClozeList is emptied. Returns it.
  TElementQuestion* AjouterTagElement(std::unique_ptr<TElementQuestion> AElement);
  TElementQuestion* AjouterTagElement(const TElementQuestion& AElement);
  void SupprimerTagElement(const TElementQuestion* AElement);

  int32_t Note() const { return FNote; }
  // Clamped into 1..20.
  void SetNote(int32_t ANote);
  const UString& EnonceHTML() const { return FEnonceHTML; }
  // Every CR LF removed, then the leading "<br />" ones; the tagged cache
  // is emptied.
  void SetEnonceHTML(UStringView AEnonce);
  // The tagged statement with the right answers marked, computed on first
  // read (MelangeQuestionnaire.h).
  const UString& EnonceBalise();

  std::vector<std::unique_ptr<TElementQuestion>>& Elements() { return FElements; }
  const std::vector<std::unique_ptr<TElementQuestion>>& Elements() const { return FElements; }
  TElementQuestion& Element(size_t i) { return *FElements[i]; }
  const TElementQuestion& Element(size_t i) const { return *FElements[i]; }
  size_t NombreElements() const { return FElements.size(); }

  // The value an answer gives the solutions document: the fraction of a
  // choice, the text of a short answer, the right-hand item of a pair.
  UString GetValeurSolution(const TElementQuestion& AElement) const;
  // False with the refusal's message for a question that cannot be saved.
  bool ValidationQuestion(UString& AErrMsg) const;

  // --- Picture.
  const TImageQCM& Image() const { return FImage; }
  void DelImage() { FImage = TImageQCM(); }
  // Base64 of PNG bytes (the text's characters taken as bytes); a text or
  // PNG that does not read leaves no picture.
  void SetImageBase64(UStringView AImgBase64);
  // False without a picture; else its bytes in base64, CR LF after every 76
  // characters.
  bool GetPngBytesBase64(UString& ABase64Buffer) const;
  // Loads a picture file of any common format, reduced into 320 × 240 and
  // stored as PNG. A missing file changes nothing and leaves AErrMsg empty;
  // a reduction gives its message; a file that does not read leaves the
  // picture as it was and gives RS_QCMImageIllisible.
  void ChargerImage(const UString& AFilePath, UString& AErrMsg);
  // The same from the file's bytes and extension (".png", ".jpg", ...).
  void ChargerImageOctets(const std::vector<uint8_t>& AOctets, const UString& AExtension,
                          UString& AErrMsg);

  int32_t FRangFichier = 0;
  UString FNameID;
  uint32_t FIdentEditeur = 0;
  TypeGenreExerciceDeQuestionnaire FType = GEQ_Inconnu;
  // The cache of EnonceBalise; empty until computed.
  UString FEnonceBalise;

 private:
  int32_t FNote = 1;
  UString FEnonceHTML;
  std::vector<std::unique_ptr<TElementQuestion>> FElements;
  TImageQCM FImage;
};

// Frees every question and empties the array.
void FreeTArrayQuestions(std::vector<std::unique_ptr<TQuestion>>& AQuestions);

}  // namespace tessaron
