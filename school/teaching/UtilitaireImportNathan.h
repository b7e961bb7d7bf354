// A publisher's exercise base (root "bdExoInteract") read into quiz
// questions: its vocabulary of subjects, domains and notions as a tree of
// groups, each exercise of a known kind (choices, typed blanks, pairs, blanks
// chosen from lists) turned into a question of its notion, with its styled
// statement, its picture and its messages; then the quizzes of a subject, a
// domain or a notion created through the quiz service, none over 100 points.
//
// The file is outside input. It comes loaded by ChargerDocumentImportQCM
// (size bound, no document type, so no entity); its root must bind the
// prefixes "exo" and "voc" to URIs whose paths end "/dtd/exo" and "/dtd/voc"
// (names are matched with their prefixes, as written). A picture's "src" is
// joined to the file's folder with the checked join: one that leaves it, or
// that is no regular file, leaves the exercise without picture. Groups,
// exercises and the answers of one exercise are bounded; what passes a bound
// is dropped or counted ignored. A refusal of the whole file (its namespaces,
// duplicate list ids, a picture that does not decode) raises EDocumentQCM
// with a one-line message before any quiz is created. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/model/grading/Type_GenreProprietaireQuestionnaire.h"
#include "school/teaching/ImportQCM.h"
#include "school/teaching/Questionnaire.h"

namespace tessaron {

class TBaseXiSco;

TS_RESOURCESTRING(RS_NathanEspacesDeNoms,
                  u"Le fichier d'exercices ne déclare pas les espaces de noms exo et voc attendus");
TS_RESOURCESTRING(RS_NathanListeEnDouble,
                  u"Identifiant de liste de valeurs en double dans un exercice : %s");
TS_RESOURCESTRING(RS_NathanValeurEnDouble,
                  u"Identifiant de valeur en double dans la liste %s d'un exercice : %s");
TS_RESOURCESTRING(RS_NathanImageIllisible, u"Image d'exercice illisible : %s");

// The name of the publisher record whose Ident the exercises bear.
inline constexpr const char16_t* KNomEditeurExercices = u"Nathan";
// The most groups (subjects, domains and notions together) read; later ones
// are dropped with their exercises.
inline constexpr size_t KGroupementsMaxExercices = 2000;
// The most answers, pairs, blanks or list values an exercise may hold; one
// holding more is counted ignored.
inline constexpr size_t KElementsMaxExercice = 200;
// The longest statement an exercise may give, and the most text (statements
// and answers, in characters) a whole file may give; an exercise past
// either is counted ignored (list blanks repeat their list's values).
inline constexpr size_t KTailleMaxEnonceExercice = 64u << 10;
inline constexpr size_t KTailleMaxTextesExercices = 16u << 20;

enum TypeGroupementNathan : int32_t { gnMatiere, gnDomaine, gnNotion };

class TGroupementNathan;

// A list of groups that owns them; the top-level list holds the subjects.
class TGroupementsNathan {
 public:
  TGroupementsNathan();
  ~TGroupementsNathan();
  TGroupementsNathan(const TGroupementsNathan&) = delete;
  TGroupementsNathan& operator=(const TGroupementsNathan&) = delete;

  // The first item whose Id is AId (exact); the items' children are not
  // searched.
  TGroupementNathan* GroupementById(UStringView AId) const;
  // Through the items in order: at an item of type AType, GroupementById on
  // this list; at another, the search of its children. The first found.
  TGroupementNathan* RecurseGroupementById(UStringView AId, TypeGroupementNathan AType) const;
  // None for an empty id or label; the item of that id when there is one;
  // else a new group appended.
  TGroupementNathan* AddGpt(UStringView AId, UStringView ADesc, TGroupementNathan* AParent,
                            TypeGroupementNathan AType);

  size_t Count() const { return FItems.size(); }
  TGroupementNathan& operator[](size_t i) const { return *FItems[i]; }

 private:
  std::vector<std::unique_ptr<TGroupementNathan>> FItems;
};

// One subject, domain or notion of the vocabulary.
class TGroupementNathan {
 public:
  UString Id;
  UString Desc;
  // The questions read for a notion.
  TArrayQuestions Questions;
  TypeGroupementNathan TypeGpt = gnMatiere;
  TGroupementNathan* Parent = nullptr;
  TGroupementsNathan Childs;
};

class TUtilitaireImportNathan : public TClasseNonInstanciable {
 public:
  // The tree of the vocabulary with each notion's questions, in document
  // order; AFichier, the file's path, gives the pictures' folder (none when
  // it is not absolute). None without a document. Counts: exercises found,
  // ignored, and by kind as read (every choice under GEQ_MultiChoice).
  static std::unique_ptr<TGroupementsNathan> ImportNathanTree(const TDocumentXML* ADocument,
                                                              UStringView AFichier,
                                                              UString& ANiveau,
                                                              TComptesImportQCM& AComptes);
  // The same reading as one list (RangFichier: the index in it); ALibelle,
  // the subjects' labels joined by ", "; Converties: found minus ignored.
  static TArrayQuestions ImportNathan(const TDocumentXML* ADocument, UStringView AFichier,
                                      UString& ALibelle, UString& ANiveau,
                                      TComptesImportQCM& AComptes);
  // True when the root binds "exo" and "voc" as the publisher's format wants.
  static bool EspacesDeNomsValides(const TDocumentXML& ADocument);
};

// The quizzes of a loaded exercise base, one per subject, domain or notion
// (ATitre of a notion's: its domain's label, " - " and its own), split at
// 100 points, each with the group's title (the quiz service makes it unique
// for the owner). AIdentEditeur: the Ident the questions bear; 0 takes that
// of the publisher named KNomEditeurExercices (0 when none). With
// ANomFichierInstall, the quizzes of an installation keep that file name.
// The number of quizzes created; a failure goes up, those made before it
// stay. Converties: found minus ignored, on every way out.
int32_t ImporterNathan(TBaseXiSco* ABase, const TDocumentXML& ADocument, UStringView AFichier,
                       TypeGroupementNathan AParGroupe,
                       TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                       uint32_t ANumeroProprietaire, uint32_t AIdentEditeur,
                       TComptesImportQCM& AComptes, UStringView ANomFichierInstall = {});

}  // namespace tessaron
