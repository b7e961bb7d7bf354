// A small base for the questionnaire model's tests: the questionnaire and
// run tables, a recording store in place of the questionnaire services (its
// stores can be made to fail), and a seeded random source.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/MelangeQuestionnaire.h"
#include "school/teaching/Questionnaire.h"

namespace tessaron::essai {

class TBaseQuestionnaireEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseQuestionnaireEssai, TBaseXi)
  TBaseQuestionnaireEssai() : TBaseXi(0) {}
  void CreerTables() override {
    QCMs = CreerNonCompte<TXiQCM>();
    Executions = CreerNonCompte<TXiExecutionQCM>(QCMs);
    Repondants = CreerNonCompte<TXiRelationExecutionQCMRepondant>(Executions);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{QCMs, Executions, Repondants})
      AjouterTable(t);
  }
  TXiQCM* QCMs = nullptr;
  TXiExecutionQCM* Executions = nullptr;
  TXiRelationExecutionQCMRepondant* Repondants = nullptr;

 protected:
  ~TBaseQuestionnaireEssai() override = default;
};

// The questionnaire services' part: contents by row, the row's number of
// questions set from each stored content.
class TStockageEssai : public IStockageQCM {
 public:
  explicit TStockageEssai(TXiQCM* AQCMs) : FQCMs(AQCMs) {}
  bool RecupererContenu(uint32_t AQCM, std::vector<uint8_t>& AContenu) override {
    auto i = Contenus.find(AQCM);
    if (i == Contenus.end()) return false;
    AContenu = i->second;
    return true;
  }
  bool ModifierContenu(uint32_t AQCM, const std::vector<uint8_t>& AContenu) override {
    ++Stockages;
    if (EchecContenu) return false;
    Contenus[AQCM] = AContenu;
    TypeQCM q = FQCMs->Article(AQCM);
    q.NombreQuestionsTotal = int32_t(QuestionsDocumentQCM(LireDocumentQCM(AContenu, Cle)).size());
    return FQCMs->Modifier(AQCM, q);
  }
  bool Modifier(uint32_t AQCM, const TypeQCM& AEnregistrement) override {
    TypeQCM q = AEnregistrement;
    return FQCMs->Modifier(AQCM, q);
  }
  uint32_t Creer(const TypeQCM& AEnregistrement, const std::vector<uint8_t>& AContenu) override {
    TypeQCM q = AEnregistrement;
    const uint32_t n = FQCMs->CreerArticle(q);
    Contenus[n] = AContenu;
    return n;
  }

  uint32_t CreerPourCopie(uint32_t AQCM, TypeGenreProprietaireQuestionnaire AGenre,
                          uint32_t AProprietaire) override {
    TypeQCM q = FQCMs->Article(AQCM);
    q.GenreProprietaire = AGenre;
    q.NumeroProprietaire = AProprietaire;
    return Creer(q, Contenus[AQCM]);
  }

  std::map<uint32_t, std::vector<uint8_t>> Contenus;
  bool EchecContenu = false;
  int Stockages = 0;
  UString Cle = CCleChiffrementQCMParDefaut;

 private:
  TXiQCM* FQCMs;
};

// A model over the base, its store and a seeded source.
struct TModeleEssai {
  TModeleEssai() : Stockage(B->QCMs) {}
  ~TModeleEssai() { B->Detruire(); }

  TContexteQuestionnaire Contexte(bool AEnClair = false) {
    TContexteQuestionnaire c;
    c.QCMs = B->QCMs;
    c.Executions = B->Executions;
    c.Stockage = &Stockage;
    c.Aleatoire = &Aleatoire;
    c.InhiberChiffrement = AEnClair;
    c.Cle = CCleChiffrementQCMParDefaut;
    c.LibelleMatiere = [](uint32_t n) { return u"Matière " + DepuisUtf8(std::to_string(n)); };
    c.LibelleNiveau = [](uint32_t n) { return u"Niveau " + DepuisUtf8(std::to_string(n)); };
    return c;
  }
  // A new questionnaire selected in AModele.
  static void Nouveau(TQuestionnaire& AModele, const UString& ATitre = u"Quiz") {
    if (!AModele.NouveauQCM(ATitre, GPQ_Professeur, 1))
      throw Exception(u"questionnaire not created");
  }

  TBaseQuestionnaireEssai* B = CreerNonCompte<TBaseQuestionnaireEssai>();
  TStockageEssai Stockage;
  TAleatoireQCM Aleatoire{12345};
};

// A question of that kind with answers given as texts; "*" first marks a
// right one; a matching pair is "left=right".
inline std::unique_ptr<TQuestion> Question(TypeGenreExerciceDeQuestionnaire AGenre,
                                           const UString& AEnonce,
                                           std::initializer_list<const char16_t*> AReponses,
                                           int32_t ANote = 1) {
  auto q = std::make_unique<TQuestion>();
  q->FType = AGenre;
  q->FNameID = u"nom";
  q->SetEnonceHTML(AEnonce);
  q->SetNote(ANote);
  for (const char16_t* r : AReponses) {
    TElementQuestion e;
    UString t = r;
    if (!t.empty() && t[0] == u'*') {
      e.FBonneReponse = true;
      t.erase(0, 1);
    }
    const size_t p = t.find(u'=');
    if (AGenre == GEQ_Matching && p != UString::npos) {
      e.FAssociation = t.substr(p + 1);
      t.resize(p);
    }
    e.FAnswer = t;
    e.FFeedback = u"retour " + t;
    q->AjouterTagElement(e);
  }
  return q;
}

}  // namespace tessaron::essai
