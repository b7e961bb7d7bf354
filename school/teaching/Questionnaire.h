// The questionnaire model, TQuestionnaire: one questionnaire at a time over
// its document, selected by its row (or a run's). It loads and deciphers the
// stored content, reads questions into TQuestion objects, adds, replaces,
// removes and moves questions, saves the document back and then rebuilds
// the questionnaire's solutions. The base changes only through IStockageQCM,
// which the questionnaire services implement inside their transactions.
// Nearly every operation answers false rather than raising. Main thread,
// one caller at a time; created by the services that need it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/ImagesRedimensionnees.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/teaching/QuestionQCM.h"

namespace tessaron {

class IAleatoireQCM;
class TRequetesExecutionQCM;

// What the model asks of the questionnaire services.
class IStockageQCM {
 public:
  virtual ~IStockageQCM() = default;
  // The stored content of the questionnaire; false when it has none.
  virtual bool RecupererContenu(uint32_t AQCM, std::vector<uint8_t>& AContenu) = 0;
  // Stores the content as the questionnaire's file and sets its
  // NombreQuestionsTotal; false when storing failed.
  virtual bool ModifierContenu(uint32_t AQCM, const std::vector<uint8_t>& AContenu) = 0;
  // Writes the row whole; false on failure.
  virtual bool Modifier(uint32_t AQCM, const TypeQCM& AEnregistrement) = 0;
  // Creates the row with its content; its number, 0 on failure.
  virtual uint32_t Creer(const TypeQCM& AEnregistrement, const std::vector<uint8_t>& AContenu) = 0;
  // Copies the questionnaire for a new owner; the copy's number, 0 on failure.
  virtual uint32_t CreerPourCopie(uint32_t AQCM, TypeGenreProprietaireQuestionnaire AGenre,
                                  uint32_t AProprietaire) = 0;
};

// What the model reads of the base.
struct TContexteQuestionnaire {
  TXiQCM* QCMs = nullptr;
  TXiExecutionQCM* Executions = nullptr;
  IStockageQCM* Stockage = nullptr;
  // The run queries (re-created questions); none: not available.
  TRequetesExecutionQCM* RequetesExecution = nullptr;
  // The draws of shuffled sets; none: the base's source.
  IAleatoireQCM* Aleatoire = nullptr;
  // The options' InhiberChiffrementQCM.
  bool InhiberChiffrement = false;
  // The key text of stored contents (CleChiffrementQCM()).
  UString Cle;
  // Labels of subjects and levels, and the row of a label (0 when none).
  std::function<UString(uint32_t)> LibelleMatiere, LibelleNiveau;
  std::function<uint32_t(const UString&)> MatiereDeLibelle, NiveauDeLibelle;
};

using TArrayQuestions = std::vector<std::unique_ptr<TQuestion>>;

class TQuestionnaire {
 public:
  explicit TQuestionnaire(TContexteQuestionnaire AContexte);
  ~TQuestionnaire();
  TQuestionnaire(const TQuestionnaire&) = delete;
  TQuestionnaire& operator=(const TQuestionnaire&) = delete;

  // 0 unselects everything (false); another questionnaire is selected and
  // loaded; the same one stays as it is (true).
  bool AssignerQCM(uint32_t ANumeroQCM);
  // The same through a run; false when the run cannot be read.
  bool AssignerInstanciationQCM(uint32_t ANumeroExecutionQCM);
  // Loads and enters batch mode, where changes stay in memory until
  // EndUpdate saves once.
  bool BeginUpdate();
  void EndUpdate();

  // Creates a questionnaire of that title for the owner, which becomes the
  // selected one.
  bool NouveauQCM(const UString& ALibelle, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                  uint32_t ANumeroProprietaire);
  // The copy for the new owner becomes the selected questionnaire, loaded on
  // next use; true when a copy was made.
  bool Copier(uint32_t ANumeroQCM, TypeGenreProprietaireQuestionnaire AGenreNouveauProprietaire,
              uint32_t ANumeroNouveauProprietaire);
  bool ModifierLibelle(const UString& ALibelle);
  bool ModifierNumerotation(TypeNumerotation ANumerotation);
  bool ModifierMatiere(uint32_t ANumeroMatiere);
  bool ModifierNiveau(uint32_t ANumeroNiveau);

  // The row's NombreQuestionsTotal (ANumero not 0 selects first).
  int32_t GetNombreQuestions(uint32_t ANumero = 0);
  // The questions of the loaded document; 0 when it cannot be loaded.
  int32_t LireNombreQuestionsFichier(uint32_t ANumero = 0);
  // The question elements of the document (ANumero not 0 selects first);
  // none when it cannot be loaded. Valid while the document stays loaded.
  std::vector<TNoeudXML> GetQuestions(uint32_t ANumero = 0);
  // Question AIndice read into AQuestion; false without it.
  bool GetObjetQuestionParIndice(int32_t AIndice, TQuestion& AQuestion);
  // Every question that reads, for the row's number of questions.
  TArrayQuestions GetQuestionsQCM(uint32_t ANumeroQCM = 0);

  // Writes the question before question AIndice (at the end when negative
  // or beyond); refused when the total of grades would pass 100.
  bool AjouterQuestion(TQuestion& AQuestion, int32_t AIndice);
  bool SupprimerQuestion(int32_t AIndice);
  // Replaces the question at AQuestion's RangFichier; the old one stays when
  // the new one is refused.
  bool ModifierQuestion(TQuestion& AQuestion);
  bool DeplacerQuestions(const std::vector<int32_t>& AAnciensIndices,
                         const std::vector<int32_t>& ANouveauxIndices);

  uint32_t NumeroQCM() const { return FNumeroQCM; }
  uint32_t NumeroExecutionQCM() const { return FNumeroExec; }
  TypeNumerotation Numerotation() const { return FNumerotation; }
  uint32_t NumeroMatiere() const { return FNumeroMatiere; }
  uint32_t NumeroNiveau() const { return FNumeroNiveau; }
  // The loaded document; null until loaded.
  const TDocumentXML* DOMDocument() const { return FDocument.get(); }

  // --- Used by the shuffling and the services.
  bool ChargerDocument();
  // Saves the document and then the solutions; false when storing the
  // document failed (the row's solutions are then kept).
  bool EnregistrerDocument();
  // The stored form of the loaded document.
  std::vector<uint8_t> SerialiserDocument() const;
  int32_t TotalDesNotes() const;
  const TContexteQuestionnaire& Contexte() const { return FContexte; }

 private:
  void Deselectionner();
  bool EnregistrerSiDirect();
  bool MettreAJourSolutions();
  bool ModifierCategorie(const UString& ALibelle, uint32_t ANiveau, TypeNumerotation ANumerotation,
                         uint32_t AMatiere);
  TNoeudXML GetNoeudQuestion(int32_t AIndice) const;
  bool Ajouter(TQuestion& AQuestion, int32_t AIndice, int32_t ATotalSansLaQuestion);
  void DeplacerPaire(int32_t AAncien, int32_t ANouveau);
  UString Libelle(const std::function<UString(uint32_t)>& AFonction, uint32_t ANumero) const;

  TContexteQuestionnaire FContexte;
  bool FModeCache = false;
  uint32_t FNumeroQCM = 0;
  uint32_t FNumeroExec = 0;
  std::unique_ptr<TDocumentXML> FDocument;
  TypeNumerotation FNumerotation = n123;
  uint32_t FNumeroMatiere = 0;
  uint32_t FNumeroNiveau = 0;
};

}  // namespace tessaron
