// The internships' follow-ups: the internship and the dossier object
// checked before anything is written, the letter model cleared with 0, the
// author a teacher's connection may name (only himself; an administrator
// anyone), and the documents told before a deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/services/tests/StagesEssai.h"

namespace tessaron {
namespace essai_suivi_stage {
namespace {

using essai::Refus;
using essai_stages::Date;
using essai_stages::TEcoleStages;

// A teacher's connection, administering or not.
class TConnexionProfesseurEssai : public TObjetInterfacable,
                                  public virtual IGestionUtilisateurConnecte,
                                  public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionProfesseurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  TConnexionProfesseurEssai(uint32_t AIdent, bool AAdministrateur)
      : TObjetInterfacable(true), FIdent(AIdent), FAdministrateur(AAdministrateur) {}
  int32_t GetIdentConnexion() override { return 3; }
  uint8_t GetGenreUtilisateur() override { return 1; }
  // An Ident, not a table number: the test passes GetIdent of the first teacher.
  uint32_t GetIdentEtendu() override { return FIdent; }
  bool RequeteAdministrateur() override { return FAdministrateur; }

 private:
  uint32_t FIdent;
  bool FAdministrateur;
};

// An internship of one pupil in one company, and two teachers: one to be connected, the other to
// be named in his place.
class SuivisStage : public ::testing::Test {
 protected:
  SuivisStage() : S(K.E.Service<IServiceSuiviStage>()) {
    uint32_t n = 0;
    K.E.Service<IServiceStage>()->Creer(0, K.Eleve(u"Martin"), K.Entreprise, 0, n);
    Stage = n;
    for (const char16_t* m : {u"DUPONT", u"DURAND"}) {
      TypeProfesseur p;
      K.B()->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = m;
      Profs.push_back(K.E.Refs.Creer(K.B()->XiProfesseur(), p));
    }
  }
  // Releases the service before the school it came from is destroyed.
  ~SuivisStage() override { S = nullptr; }

  TXiSuiviStage* T() { return K.B()->XiSuiviStage(); }
  // By default the author is the administration, which goes with the number 0.
  uint32_t Creer(TypeGenreIndividuAuteur AGenre = GIA_Administratif, uint32_t AAuteur = 0) {
    uint32_t n = 0;
    S->Creer(Stage, K.Objet, TDateTime(Date(3, 3)), AGenre, AAuteur, n);
    return n;
  }

  // Declared before S, whose initialiser takes the service from it.
  TEcoleStages K;
  IPtr<IServiceSuiviStage> S;
  uint32_t Stage = 0;
  std::vector<uint32_t> Profs;
};

TEST_F(SuivisStage, StageEtObjetVerifiesAvantToute) {
  // An unknown internship, none, an unknown object, none.
  const std::pair<uint32_t, uint32_t> LCas[] = {
      {999, K.Objet}, {0, K.Objet}, {Stage, 999}, {Stage, 0}};
  for (const auto& c : LCas) {
    const uint32_t s = c.first, o = c.second;
    SCOPED_TRACE(std::to_string(s) + " " + std::to_string(o));
    uint32_t n = 77;
    // Each pair has one wrong number beside a right one, so neither check can hide behind the
    // other.
    EXPECT_EQ(Refus([&] { S->Creer(s, o, TDateTime(Date(3, 3)), GIA_Administratif, 0, n); }),
              "Article inexistant");
    EXPECT_EQ(T()->NbArticles(), 0);
  }
  const uint32_t n = Creer();
  const TypeSuiviStage& r = T()->Article(n);
  EXPECT_EQ(r.NumeroStage, Stage);
  EXPECT_EQ(r.NumeroObjetDossier, K.Objet);
  EXPECT_EQ(r.Date.Valeur, Date(3, 3));
  // 0 is refused here as at the creation: a follow-up keeps a dossier object, while its letter
  // model may be taken away.
  EXPECT_EQ(Refus([&] { S->ModifierObjetDossier(n, 0); }), "Article inexistant");
  EXPECT_EQ(T()->Article(n).NumeroObjetDossier, K.Objet);
}

TEST_F(SuivisStage, LaLettreTypeAZeroSEfface) {
  TypeLettreType l;
  K.B()->XiLettreType()->ValeursParDefaut(l);
  const uint32_t LLettre = K.E.Refs.Creer(K.B()->XiLettreType(), l);
  const uint32_t n = Creer(), m = Creer();
  S->ModifierLettreType(n, LLettre);
  EXPECT_EQ(T()->Article(n).NumeroLettreType, LLettre);
  // LLettre is the only letter made here, so LLettre + 50 designates none; the refusal must leave
  // the earlier model in place.
  EXPECT_EQ(Refus([&] { S->ModifierLettreType(n, LLettre + 50); }), "Article inexistant");
  EXPECT_EQ(T()->Article(n).NumeroLettreType, LLettre);
  S->ModifierLettreType(n, 0);
  EXPECT_EQ(T()->Article(n).NumeroLettreType, 0u);
  // The array keeps the elements done before the failure.
  const uint32_t t[] = {m, 999, n};
  EXPECT_ANY_THROW(S->ModifierLettreTypeTableau(t, LLettre, OOT_AnnulerSiErreur));
  EXPECT_EQ(T()->Article(m).NumeroLettreType, LLettre);
  EXPECT_EQ(T()->Article(n).NumeroLettreType, 0u);
}

// A teacher names only himself; an administrator, anyone.
TEST_F(SuivisStage, UnAutreAuteurPourLAdministrateurSeul) {
  TXiProfesseur* p = K.B()->XiProfesseur();
  struct Cas {
    const char* Nom;
    bool Administrateur;
    uint32_t Auteur;
    bool Accepte;
  };
  // The third row shows that a teacher who is no administrator may not sign for the administration
  // either.
  const Cas LCas[] = {{"le professeur lui-même", false, Profs[0], true},
                      {"un autre professeur", false, Profs[1], false},
                      {"l'administration", false, 0, false},
                      {"un administrateur pour un autre", true, Profs[1], true}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LConnexion = Nouveau<TConnexionProfesseurEssai>(p->GetIdent(Profs[0]), c.Administrateur);
    // The same object answers for both interfaces: the identity of the user and the
    // administrator's right. Both registrations are local to the iteration, so each case has its
    // own connection.
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, LConnexion);
    TInscriptionExtensions d(IDroitsRequeteCours::IID, LConnexion);
    const TypeGenreIndividuAuteur g = c.Auteur ? GIA_Professeur : GIA_Administratif;
    // Accepted cases leave their follow-up in the table, so the count is compared with the one
    // before the call, not with 0.
    const int32_t LAvant = T()->NbArticles();
    uint32_t n = 0;
    // Refus answers the text of the refusal, or "(rien)" when the call goes through.
    const std::string LRefus = Refus([&] { n = Creer(g, c.Auteur); });
    EXPECT_EQ(LRefus, c.Accepte ? "(rien)" : "Droits insuffisants");
    EXPECT_EQ(T()->NbArticles(), LAvant + (c.Accepte ? 1 : 0));
    if (!c.Accepte) continue;
    EXPECT_EQ(T()->Article(n).NumeroIndividu, c.Auteur);
    // The same rule when the author changes.
    const std::string LChangement =
        Refus([&] { S->ModifierIndividu(n, GIA_Professeur, Profs[1]); });
    EXPECT_EQ(LChangement, c.Administrateur ? "(rien)" : "Droits insuffisants");
    // In the first row Profs[0] may not hand the follow-up to Profs[1] and stays its author. In
    // the last row the author was Profs[1] already, so only the acceptance tells something.
    EXPECT_EQ(T()->Article(n).NumeroIndividu, c.Administrateur ? Profs[1] : c.Auteur);
  }
}

TEST_F(SuivisStage, LaSuppressionPrevientLesDocuments) {
  const uint32_t n = Creer();
  // Makes the double fail when it is told of this very follow-up. Since the row must survive, the
  // documents have to be told before the deletion is final.
  K.E.Journal.Echecs = {"Doc Suivi " + std::to_string(n)};
  EXPECT_EQ(Refus([&] { S->Supprimer(n); }), "refusé par le double");
  EXPECT_TRUE(T()->ArticleExiste(n));
  K.E.Journal.Echecs.clear();
  // With the failure lifted the same call succeeds, so the first refusal left the follow-up fit to
  // be deleted.
  S->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_EQ(Refus([&] { S->Supprimer(n); }), "Article inexistant");
}

}  // namespace
}  // namespace essai_suivi_stage
}  // namespace tessaron
