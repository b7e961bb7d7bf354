// Quizzes imported from Moodle XML files written elsewhere: the file read
// under a size bound and refused with any document type declaration, its
// category's title (a category path's last part, an "<infos>" header's
// name, level and subject, or else the file's name), its questions read,
// counted by kind, checked and left out when they do not read or check,
// cloze blanks of mixed kinds brought to the first one's; then as many
// quizzes as it takes so that none totals more than 100 points, each created
// through the quiz service (the installation's through
// CreerDepuisInstallation) with its solutions. Nothing of the file reaches
// the base but the quizzes' records and contents. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/model/grading/Type_GenreProprietaireQuestionnaire.h"
#include "school/teaching/Questionnaire.h"

namespace tessaron {

class TBaseXiSco;

// The largest file imported, in bytes.
inline constexpr size_t KTailleMaxImportQCM = 16u << 20;
// The most questions read from one file; the others are counted ignored.
inline constexpr size_t KQuestionsMaxImportQCM = 10000;

// The counts of an import: questions found (by kind as first read),
// converted to fit, left out.
struct TComptesImportQCM {
  int32_t Trouvees = 0;
  int32_t Converties = 0;
  int32_t Ignorees = 0;
  std::vector<int32_t> ParType = std::vector<int32_t>(GEQ_Essay + 1, 0);
};

// AOctets (deciphered with ACle when they are a whole enciphered message)
// parsed into ADocument; false, the document empty, for a text over
// KTailleMaxImportQCM, with a document type declaration, or that does not
// parse.
bool ChargerDocumentImportQCM(std::vector<uint8_t> AOctets, UStringView ACle,
                              TDocumentXML& ADocument);

// 0: a Moodle quiz (root "quiz" with a category question); 1: a publisher's
// exercise base (root "bdExoInteract", its namespaces not yet checked); 2:
// anything else.
int32_t DetecterFormatQCM(const TDocumentXML& ADocument);

// The questions of a Moodle document in file order, with its title, level
// and subject labels (ANomFichier gives the title of last resort). Raises
// EDocumentQCM (RS_QCMRacineQuiz) when the root is no "quiz".
TArrayQuestions LireQuestionsMoodle(const TDocumentXML& ADocument, UStringView ANomFichier,
                                    UString& ATitre, UString& ANiveau, UString& AMatiere,
                                    TComptesImportQCM& AComptes);

// A cloze statement's blanks brought to the kind of its first one (a list,
// MULTICHOICE, or free): a later blank of the other kind is deleted from
// its "{" to its "}". AListe: the first blank is a list. True when a blank
// was deleted.
bool NormaliserTrousQCM(UString& AEnonce, bool& AListe);

// The text's HTML simplified: every tag but line breaks, lists and their
// items, paragraphs and divisions removed; a table becomes "[TABLEAU]".
UString SimplifierHTMLQCM(UStringView ATexte);
// SimplifierHTMLQCM, then the character references decoded; a reference
// that does not decode leaves the simplified text.
UString NettoyerTexteQCM(UStringView ATexte);

// The quizzes an import makes for one owner: questions are added to the
// document in the making until the next one would pass 100 points; the
// quiz then made keeps the plain title and the next document is headed
// "<title> - 1". Each quiz is created through the quiz service (with a file
// name: CreerDepuisInstallation), its subject (a known one made when
// missing) and level found by their labels, then its solutions stored.
class TQuizImportes {
 public:
  TQuizImportes(TBaseXiSco* ABase, TypeGenreProprietaireQuestionnaire AGenre,
                uint32_t AProprietaire, UStringView ANomFichierInstall,
                TComptesImportQCM& AComptes);
  // A new document for that title, level and subject labels.
  void Nouveau(const UString& ATitre, const UString& ANiveau, const UString& AMatiere);
  // AQuestion written at the end, counting for ANote points; a question that
  // cannot fit is counted ignored (and no more found). 1 when the quiz made
  // so far was created first.
  int32_t Ajouter(TQuestion& AQuestion, int64_t ANote);
  // The quiz made so far created (title: the plain one for AIndex below 1,
  // else "<title> - <AIndex + 1>"); 1 when it held a question.
  int32_t Terminer(int32_t AIndex);

 private:
  void Creer(int32_t AIndex);

  TBaseXiSco* FBase;
  TypeGenreProprietaireQuestionnaire FGenre;
  uint32_t FProprietaire;
  UString FNomFichierInstall;
  TComptesImportQCM& FComptes;
  bool FEnClair;
  UString FCle;
  UString FTitre, FNiveau, FMatiere;
  TDocumentXML FDocument;
  int64_t FTotal = 0;
  int32_t FNombre = 0;
};

// AOctets, named ANomFichier, imported for the owner: a Moodle quiz, or a
// publisher's exercise base by notion (its pictures beside ANomFichier when
// that is an absolute path). AIdentEditeur: the publisher's Ident the
// questions bear, 0 for none (an exercise base then takes its publisher's).
// With ANomFichierInstall, the quizzes of an installation. The number of
// quizzes created; 0 for a file that does not load or is of neither format.
// A refused exercise base or a failure while creating goes up; the quizzes
// made before it stay.
int32_t ImporterQCM(TBaseXiSco* ABase, const std::vector<uint8_t>& AOctets, UStringView ANomFichier,
                    TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                    uint32_t ANumeroProprietaire, uint32_t AIdentEditeur,
                    TComptesImportQCM& AComptes, UStringView ANomFichierInstall = {});

// The installation's import of a publisher's file: AFichier (an absolute
// path the installation checked) read when it is a file within the size
// bound, imported for the owner with the author's Ident on its questions
// when the author is a publisher, ANomInstallation kept as the quizzes'
// file name (an exercise base's too, so that the next installation finds
// them). True when a quiz was created.
bool ImporterFichierInstallationQCM(TBaseXiSco* ABase, const UString& AFichier,
                                    TypeGenreProprietaireQuestionnaire AGenre,
                                    const UString& ANomInstallation, uint32_t AAuteur,
                                    uint32_t AProprietaire);

}  // namespace tessaron
