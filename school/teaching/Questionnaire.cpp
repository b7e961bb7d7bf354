// The questionnaire model: selection, loading, questions in and out of the
// document, saving and the solutions that follow every save.
#include "school/teaching/Questionnaire.h"

#include <algorithm>
#include <cstdint>

#include "school/teaching/DocumentQCM.h"

namespace tessaron {

// The context is moved in and kept for the object's lifetime, but the table, storage and run
// pointers in it are raw and not owned, so their targets must outlive the model.
TQuestionnaire::TQuestionnaire(TContexteQuestionnaire AContexte) : FContexte(std::move(AContexte)) {
  // Filled in once here, so that loading and serialising work with the same key text.
  if (FContexte.Cle.empty()) FContexte.Cle = CleChiffrementQCM();
}

TQuestionnaire::~TQuestionnaire() = default;

// Forgets the selection, the document and batch mode together. Changes still in memory are
// dropped, not saved. FNumerotation is left as it was, since ChargerDocument sets it again on the
// next load.
void TQuestionnaire::Deselectionner() {
  FNumeroQCM = FNumeroExec = FNumeroMatiere = FNumeroNiveau = 0;
  FDocument.reset();
  FModeCache = false;
}

UString TQuestionnaire::Libelle(const std::function<UString(uint32_t)>& AFonction,
                                uint32_t ANumero) const {
  // Number 0 means no subject or level, and the lookup may not be supplied. Either case gives an
  // empty label rather than a call through an empty std::function, which would throw.
  return ANumero != 0 && AFonction ? AFonction(ANumero) : UString();
}

bool TQuestionnaire::AssignerQCM(uint32_t ANumeroQCM) {
  if (ANumeroQCM == 0) {
    Deselectionner();
    return false;
  }
  // True here means selected, not loaded: after Copier the number is set while FDocument is still
  // null. That is why the operations below call ChargerDocument themselves.
  if (ANumeroQCM == FNumeroQCM) return true;
  Deselectionner();
  FNumeroQCM = ANumeroQCM;
  return ChargerDocument();
}

bool TQuestionnaire::AssignerInstanciationQCM(uint32_t ANumeroExecutionQCM) {
  if (ANumeroExecutionQCM == 0) {
    Deselectionner();
    return false;
  }
  if (ANumeroExecutionQCM == FNumeroExec) return true;
  const TypeExecutionQCM* e =
      FContexte.Executions ? FContexte.Executions->TrouverArticle(ANumeroExecutionQCM) : nullptr;
  // The run is looked up before anything is cleared, so an unknown run leaves the current
  // selection untouched, whereas number 0 clears it.
  if (!e) return false;
  // Deselectionner zeroes both numbers, so it has to come before they are set.
  Deselectionner();
  FNumeroExec = ANumeroExecutionQCM;
  FNumeroQCM = e->NumeroQCM;
  return ChargerDocument();
}

// Loads on demand: a document already in memory is kept as it is, with its unsaved changes. A
// missing row or unreadable content clears the selection, while a questionnaire without stored
// content stays selected, only unloaded.
bool TQuestionnaire::ChargerDocument() {
  if (FDocument) return true;
  const TypeQCM* q = FContexte.QCMs->TrouverArticle(FNumeroQCM);
  if (!q) {
    Deselectionner();
    return false;
  }
  std::vector<uint8_t> LContenu;
  if (!FContexte.Stockage->RecupererContenu(FNumeroQCM, LContenu)) return false;
  try {
    auto LDocument = std::make_unique<TDocumentXML>(LireDocumentQCM(LContenu, FContexte.Cle));
    const UString LEntete = LireEntete(*LDocument);
    // The row's subject number wins. With 0 in the row, the label in the document's header is
    // turned into a number through MatiereDeLibelle, and without that function the subject is 0.
    // The level below follows the same rule.
    FNumeroMatiere = q->NumeroMatiere != 0 ? q->NumeroMatiere
                     : FContexte.MatiereDeLibelle
                         ? FContexte.MatiereDeLibelle(ExtraireBalise(LEntete, u"matiere"))
                         : 0;
    FNumeroNiveau = q->NumeroNiveau != 0 ? q->NumeroNiveau
                    : FContexte.NiveauDeLibelle
                        ? FContexte.NiveauDeLibelle(ExtraireBalise(LEntete, u"niveau"))
                        : 0;
    FNumerotation = NumerotationDeTexte(ExtraireBalise(LEntete, u"answernumbering"));
    // Installed last, once parsing and the header have succeeded, so a non-null FDocument means
    // that the subject, level and numbering fields were filled too.
    FDocument = std::move(LDocument);
    return true;
  } catch (const Exception&) {
    // The subject or level may already have been set when the exception came, so everything is
    // cleared rather than left half loaded.
    Deselectionner();
    return false;
  }
}

bool TQuestionnaire::BeginUpdate() {
  // Batch mode starts only over a loaded document. A failed load leaves FModeCache false, and
  // later changes are then saved one by one.
  if (!ChargerDocument()) return false;
  FModeCache = true;
  return true;
}

void TQuestionnaire::EndUpdate() {
  EnregistrerDocument();
}

// Needs a loaded document, as FDocument is dereferenced unchecked. EnregistrerDocument tests for
// it first.
std::vector<uint8_t> TQuestionnaire::SerialiserDocument() const {
  return SerialiserDocumentQCM(*FDocument, FContexte.InhiberChiffrement, FContexte.Cle);
}

bool TQuestionnaire::EnregistrerDocument() {
  // Batch mode ends here whatever the outcome, even when storing fails. The document itself stays
  // in memory.
  FModeCache = false;
  // Nothing loaded means nothing to save, which counts as success.
  if (!FDocument) return true;
  try {
    // A failed store keeps the row's solutions: they describe the content
    // still stored.
    if (!FContexte.Stockage->ModifierContenu(FNumeroQCM, SerialiserDocument())) return false;
    return MettreAJourSolutions();
  } catch (const Exception&) {
    return false;
  }
}

// The last step of each change to the questions. In batch mode it answers true without writing, so
// a storage failure shows up only at the final save. Otherwise the document and the solutions are
// written at once.
bool TQuestionnaire::EnregistrerSiDirect() {
  return FModeCache || EnregistrerDocument();
}

bool TQuestionnaire::MettreAJourSolutions() {
  // The row must be read after ModifierContenu, which sets its NombreQuestionsTotal. A copy taken
  // earlier would carry the old count into SolutionsQCM, and Modifier, which writes the row whole,
  // would put that count back.
  const TypeQCM* q = FContexte.QCMs->TrouverArticle(FNumeroQCM);
  if (!q) return false;
  TypeQCM LEnregistrement = *q;
  LEnregistrement.Solutions.DepuisDocument(
      SolutionsQCM(*FDocument, LEnregistrement.NombreQuestionsTotal));
  return FContexte.Stockage->Modifier(FNumeroQCM, LEnregistrement);
}

bool TQuestionnaire::NouveauQCM(const UString& ALibelle,
                                TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                uint32_t ANumeroProprietaire) {
  try {
    // The old selection goes first, so a failed creation leaves nothing selected.
    Deselectionner();
    auto LDocument = std::make_unique<TDocumentXML>();
    NouveauDocumentQCM(*LDocument, ALibelle, u"", u"");
    TypeQCM LEnregistrement;
    FContexte.QCMs->InitialiserArticle(&LEnregistrement);
    LEnregistrement.Libelle = ALibelle;
    // The creator is recorded as both author and owner, in kind here and in number on the next
    // line.
    LEnregistrement.GenreAuteur = LEnregistrement.GenreProprietaire = AGenreProprietaire;
    LEnregistrement.NumeroAuteur = LEnregistrement.NumeroProprietaire = ANumeroProprietaire;
    LEnregistrement.NumeroMatiere = LEnregistrement.NumeroNiveau = 0;
    const uint32_t n = FContexte.Stockage->Creer(
        LEnregistrement,
        SerialiserDocumentQCM(*LDocument, FContexte.InhiberChiffrement, FContexte.Cle));
    // The number and the document are taken over only once the row exists. The new document then
    // serves directly, without being read back from storage.
    if (n == 0) return false;
    FNumeroQCM = n;
    FDocument = std::move(LDocument);
    return true;
  } catch (const Exception&) {
    Deselectionner();
    return false;
  }
}

// Common path of the four single-field setters. The row is written first, then the document is
// reloaded and its header rewritten to match, and the save rebuilds the solutions. Identical
// values return true without any write.
bool TQuestionnaire::ModifierCategorie(const UString& ALibelle, uint32_t ANiveau,
                                       TypeNumerotation ANumerotation, uint32_t AMatiere) {
  try {
    if (!ChargerDocument()) return false;
    const TypeQCM* q = FContexte.QCMs->TrouverArticle(FNumeroQCM);
    if (!q) return false;
    if (ALibelle == q->Libelle && ANumerotation == FNumerotation && ANiveau == FNumeroNiveau &&
        AMatiere == FNumeroMatiere)
      return true;
    TypeQCM LEnregistrement = *q;
    LEnregistrement.Libelle = ALibelle;
    LEnregistrement.NumeroNiveau = ANiveau;
    LEnregistrement.NumeroMatiere = AMatiere;
    if (!FContexte.Stockage->Modifier(FNumeroQCM, LEnregistrement)) return false;
    // ChargerDocument returns at once while a document is present, so it is dropped to force a
    // real reload. That reload also refreshes FNumeroMatiere and FNumeroNiveau from the row just
    // written.
    FDocument.reset();
    if (!ChargerDocument()) return false;
    EcrireCategorie(*FDocument, ALibelle, ANumerotation, Libelle(FContexte.LibelleNiveau, ANiveau),
                    Libelle(FContexte.LibelleMatiere, AMatiere));
    // The reload read the numbering from the stored header, which still had the old value, so the
    // field is set after it.
    FNumerotation = ANumerotation;
    return EnregistrerDocument();
  } catch (const Exception&) {
    return false;
  }
}

bool TQuestionnaire::Copier(uint32_t ANumeroQCM,
                            TypeGenreProprietaireQuestionnaire AGenreNouveauProprietaire,
                            uint32_t ANumeroNouveauProprietaire) {
  try {
    const uint32_t n = FContexte.Stockage->CreerPourCopie(ANumeroQCM, AGenreNouveauProprietaire,
                                                          ANumeroNouveauProprietaire);
    if (n == 0) return false;
    // The current selection is given up only once the copy exists, so a failed copy leaves it in
    // place.
    Deselectionner();
    FNumeroQCM = n;
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TQuestionnaire::ModifierLibelle(const UString& ALibelle) {
  // Loading comes first because the level, numbering and subject passed on unchanged are fields
  // that ChargerDocument fills. Before a load they would be 0 or belong to an earlier
  // questionnaire. The three setters below depend on it too.
  if (!ChargerDocument()) return false;
  return ModifierCategorie(ALibelle, FNumeroNiveau, FNumerotation, FNumeroMatiere);
}

bool TQuestionnaire::ModifierNumerotation(TypeNumerotation ANumerotation) {
  if (!ChargerDocument()) return false;
  return ModifierCategorie(FContexte.QCMs->GetLibelle(FNumeroQCM), FNumeroNiveau, ANumerotation,
                           FNumeroMatiere);
}

bool TQuestionnaire::ModifierMatiere(uint32_t ANumeroMatiere) {
  if (!ChargerDocument()) return false;
  return ModifierCategorie(FContexte.QCMs->GetLibelle(FNumeroQCM), FNumeroNiveau, FNumerotation,
                           ANumeroMatiere);
}

bool TQuestionnaire::ModifierNiveau(uint32_t ANumeroNiveau) {
  if (!ChargerDocument()) return false;
  return ModifierCategorie(FContexte.QCMs->GetLibelle(FNumeroQCM), ANumeroNiveau, FNumerotation,
                           FNumeroMatiere);
}

// Reads the count in the row, not the document. In batch mode the two can differ: a question added
// in memory is seen by LireNombreQuestionsFichier at once, but here only after the save.
int32_t TQuestionnaire::GetNombreQuestions(uint32_t ANumero) {
  if (ANumero != 0) AssignerQCM(ANumero);
  return FContexte.QCMs->NombreQuestions(FNumeroQCM);
}

int32_t TQuestionnaire::LireNombreQuestionsFichier(uint32_t ANumero) {
  if (ANumero != 0) AssignerQCM(ANumero);
  return ChargerDocument() ? int32_t(QuestionsDocumentQCM(*FDocument).size()) : 0;
}

std::vector<TNoeudXML> TQuestionnaire::GetQuestions(uint32_t ANumero) {
  if (ANumero != 0) AssignerQCM(ANumero);
  if (!ChargerDocument()) return {};
  return QuestionsDocumentQCM(*FDocument);
}

// Does not load by itself, so callers load first. A negative or too large index gives a null node,
// which the readers and removers treat as failure and Ajouter as "at the end".
TNoeudXML TQuestionnaire::GetNoeudQuestion(int32_t AIndice) const {
  if (!FDocument || AIndice < 0) return {};
  const std::vector<TNoeudXML> q = QuestionsDocumentQCM(*FDocument);
  return size_t(AIndice) < q.size() ? q[size_t(AIndice)] : TNoeudXML();
}

bool TQuestionnaire::GetObjetQuestionParIndice(int32_t AIndice, TQuestion& AQuestion) {
  if (!ChargerDocument()) return false;
  const TNoeudXML n = GetNoeudQuestion(AIndice);
  if (!n) return false;
  try {
    LireQuestionQCM(n, AIndice, AQuestion);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// A question that cannot be read is left out, so positions in the result may differ from ranks in
// the document: if question 1 of 3 fails, element 1 holds question 2.
TArrayQuestions TQuestionnaire::GetQuestionsQCM(uint32_t ANumeroQCM) {
  if (ANumeroQCM != 0) AssignerQCM(ANumeroQCM);
  TArrayQuestions r;
  const int32_t LNombre = FContexte.QCMs->NombreQuestions(FNumeroQCM);
  for (int32_t i = 0; i < LNombre; ++i) {
    auto q = std::make_unique<TQuestion>();
    if (GetObjetQuestionParIndice(i, *q)) r.push_back(std::move(q));
  }
  return r;
}

int32_t TQuestionnaire::TotalDesNotes() const {
  if (!FDocument) return 0;
  // Summed in 64 bits and clamped at the end, so grades read from a document cannot overflow the
  // total.
  int64_t LTotal = 0;
  for (const TNoeudXML& q : QuestionsDocumentQCM(*FDocument)) LTotal += NoteDocumentQCM(q);
  return int32_t(std::clamp<int64_t>(LTotal, INT32_MIN, INT32_MAX));
}

// Needs a loaded document and does not save; the callers do both. ATotalSansLaQuestion is the sum
// of the other grades: with 95, a grade of 5 is accepted and 6 refused. The sum is made in 64 bits
// because the total may be clamped at the limits of int32_t.
bool TQuestionnaire::Ajouter(TQuestion& AQuestion, int32_t AIndice, int32_t ATotalSansLaQuestion) {
  if (int64_t(ATotalSansLaQuestion) + AQuestion.Note() > 100) return false;
  const TNoeudXML LAvant = GetNoeudQuestion(AIndice);
  const TNoeudXML LNouveau = EcrireQuestionQCM(FDocument->DocumentElement(), LAvant, AQuestion);
  const std::vector<TNoeudXML> q = QuestionsDocumentQCM(*FDocument);
  // The rank is looked up after the insertion, since AIndice may have been negative or beyond the
  // end. Added with -1 to three questions, the new one gets rank 3.
  AQuestion.FRangFichier = int32_t(std::find(q.begin(), q.end(), LNouveau) - q.begin());
  return true;
}

bool TQuestionnaire::AjouterQuestion(TQuestion& AQuestion, int32_t AIndice) {
  try {
    if (!ChargerDocument()) return false;
    if (!Ajouter(AQuestion, AIndice, TotalDesNotes())) return false;
    return EnregistrerSiDirect();
  } catch (const Exception&) {
    return false;
  }
}

bool TQuestionnaire::SupprimerQuestion(int32_t AIndice) {
  try {
    if (!ChargerDocument()) return false;
    TNoeudXML n = GetNoeudQuestion(AIndice);
    if (!n) return false;
    n.Parent().SupprimerFils(n);
    return EnregistrerSiDirect();
  } catch (const Exception&) {
    return false;
  }
}

bool TQuestionnaire::ModifierQuestion(TQuestion& AQuestion) {
  try {
    if (!ChargerDocument()) return false;
    const int32_t LIndice = AQuestion.FRangFichier;
    TNoeudXML LAncien = GetNoeudQuestion(LIndice);
    if (!LAncien) return false;
    // The new question goes in before the old one leaves, so that a refusal
    // or a failure keeps the old one in place.
    if (!Ajouter(AQuestion, LIndice, TotalDesNotes() - NoteDocumentQCM(LAncien))) return false;
    // Both questions are in the document at this point, the new one just ahead, so the old one is
    // removed through its node and not by its index, which now names the new one.
    LAncien.Parent().SupprimerFils(LAncien);
    AQuestion.FRangFichier = LIndice;
    return EnregistrerSiDirect();
  } catch (const Exception&) {
    return false;
  }
}

// Moves one question so that it ends at rank ANouveau. The list is read again for each pair,
// because the previous move changed the ranks. An old index out of range, or equal to the new one,
// moves nothing, and a new index out of range means the end.
void TQuestionnaire::DeplacerPaire(int32_t AAncien, int32_t ANouveau) {
  const std::vector<TNoeudXML> q = QuestionsDocumentQCM(*FDocument);
  const int32_t n = int32_t(q.size());
  if (AAncien < 0 || AAncien == ANouveau || AAncien >= n) return;
  TNoeudXML LRacine = FDocument->DocumentElement();
  const TNoeudXML LQuestion = q[size_t(AAncien)];
  if (ANouveau < 0 || ANouveau >= n) {
    LRacine.PlacerFils(LQuestion);
    return;
  }
  TNoeudXML LAvant;
  if (AAncien < ANouveau) {
    // Going down, the question must land after the target, because its own departure shifts the
    // target up by one. In a b c d, moving 1 to 3 places b after d and gives a c d b, with b at
    // rank 3.
    LAvant = q[size_t(ANouveau)].FrereSuivant();
    while (LAvant && LAvant.TypeNoeud() == TEXT_NODE) LAvant = LAvant.FrereSuivant();
  } else {
    // A comment just before the target, or before the text node ahead of
    // it, stays attached to the target.
    LAvant = q[size_t(ANouveau)];
    TNoeudXML p = LAvant.FrerePrecedent();
    if (p && p.TypeNoeud() == TEXT_NODE) p = p.FrerePrecedent();
    if (p && p.TypeNoeud() == COMMENT_NODE) LAvant = p;
  }
  if (LAvant)
    LRacine.PlacerFils(LQuestion, LAvant);
  else
    LRacine.PlacerFils(LQuestion);
}

bool TQuestionnaire::DeplacerQuestions(const std::vector<int32_t>& AAnciensIndices,
                                       const std::vector<int32_t>& ANouveauxIndices) {
  if (AAnciensIndices.empty() || AAnciensIndices.size() != ANouveauxIndices.size()) return false;
  try {
    if (!ChargerDocument()) return false;
    const size_t n = AAnciensIndices.size();
    // The first pair alone picks the direction, so the pairs are expected in ascending order and
    // moving the same way. Upwards, {3,4} to {1,2} starts with 3: 0 1 2 3 4 becomes 0 3 1 2 4,
    // then 0 3 4 1 2. Starting with 4 would shift question 3 before its turn. Downwards the last
    // pair goes first for the same reason.
    if (ANouveauxIndices[0] < AAnciensIndices[0]) {
      for (size_t i = 0; i < n; ++i) DeplacerPaire(AAnciensIndices[i], ANouveauxIndices[i]);
    } else {
      for (size_t i = n; i-- > 0;) DeplacerPaire(AAnciensIndices[i], ANouveauxIndices[i]);
    }
    return EnregistrerSiDirect();
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace tessaron
