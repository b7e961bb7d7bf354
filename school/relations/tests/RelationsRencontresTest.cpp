// The meeting links beyond the frame: the cleaning of a subject's links
// before it goes, a teacher's room assigned twice, the classes added to a
// session with their meetings refreshed, each class alone.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationClasseSessionRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreMatiere.h"
#include "school/interfaces/life/ServiceSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_RelationRencontreMatiere.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/relations/tests/DoublesVieScolaireEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_relations_rencontres {

using essai::Refus;
using essai_vie_scolaire::TRencontresDirectEssai;

// A session, a meeting, the default subject D, subjects S, T, V, two classes, a teacher, two rooms.
class RelationsRencontres : public ::testing::Test {
 public:
  RelationsRencontres() {
    // The base is given its transactions and its proxy list before the services are made on it.
    // The doubles join the list last, after the declared services.
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_vie_scolaire::InscrireDoubles(&Proxies, &*Base);
    // These two are static, shared by all the tests of the program: without the reset, a refusal
    // or a refresh noted by an earlier test would show up in the next one.
    TRencontresDirectEssai::Actualisees.clear();
    TRencontresDirectEssai::Refusee = 0;
    TypeSessionRencontre se;
    Base->XiSessionRencontre()->ValeursParDefaut(se);
    se.Libelle = u"Session";
    Session = Refs.Creer(Base->XiSessionRencontre(), se);
    TypeRencontre re;
    Base->XiRencontre()->ValeursParDefaut(re);
    re.NumeroSessionRencontre = Session;
    Rencontre = Refs.Creer(Base->XiRencontre(), re);
    for (uint32_t* m : {&D, &S, &T, &V}) {
      TypeMatiere r;
      Base->XiMatiere()->ValeursParDefaut(r);
      // The label takes the number of subjects already in the table, which grows with each row
      // made, so the four labels differ. The classes and rooms below are named the same way.
      r.Code = r.Libelle = u"M" + U(std::to_string(Base->XiMatiere()->NbArticles()));
      *m = Refs.Creer(Base->XiMatiere(), r);
    }
    // D becomes the default subject by its number alone, once its row exists.
    Base->XiMatiere()->SetNumeroMatiereVide(D);
    for (uint32_t* k : {&K1, &K2}) {
      TypeClasse r;
      Base->XiClasse()->ValeursParDefaut(r);
      r.Nom = u"K" + U(std::to_string(Base->XiClasse()->NbArticles()));
      *k = Refs.Creer(Base->XiClasse(), r);
    }
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P";
    Prof = Refs.Creer(Base->XiProfesseur(), p);
    for (uint32_t* s : {&Salle1, &Salle2}) {
      TypeSalle r;
      Base->XiSalle()->ValeursParDefaut(r);
      r.Nom = u"S" + U(std::to_string(Base->XiSalle()->NbArticles()));
      *s = Refs.Creer(Base->XiSalle(), r);
    }
  }
  ~RelationsRencontres() override {
    // The base loses the list before the list is emptied, and its transactions after that, so they
    // are still in place while the services are let go.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  // On a meeting of its own: a subject is once per meeting.
  uint32_t LienMatiere(uint32_t AMatiere, uint32_t AUtilisateur) {
    TypeRencontre re;
    Base->XiRencontre()->ValeursParDefaut(re);
    re.NumeroSessionRencontre = Session;
    TypeRelationRencontreMatiere r;
    r.NumeroRencontre = Refs.Creer(Base->XiRencontre(), re);
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereUtilisateur = AUtilisateur;
    // Written to the table directly, so the pairs of the test are stored just as given, a 0
    // included.
    return Base->XiRelationRencontreMatiere()->CreerArticle(r);
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  uint32_t Session = 0, Rencontre = 0, S = 0, T = 0, V = 0, D = 0, K1 = 0, K2 = 0, Prof = 0,
           Salle1 = 0, Salle2 = 0;
};

TEST_F(RelationsRencontres, NettoyerLesLiensDUneMatiereSupprimee) {
  // The cases name fixture members through pointers to members, which Val below turns into
  // numbers. A null pointer gives 0, so "no subject" needs no member of its own.
  struct TCas {
    const char* Nom;
    uint32_t RelationsRencontres::*Matiere;      // nullptr: 0
    uint32_t RelationsRencontres::*Utilisateur;  // nullptr: 0
    bool Supprime;
    uint32_t RelationsRencontres::*MatiereApres;      // nullptr: 0
    uint32_t RelationsRencontres::*UtilisateurApres;  // nullptr: 0
  };
  using R = RelationsRencontres;
  // One rule covers the cases: S as the subject becomes 0, S as the user's subject becomes D, and
  // a row left with subject 0 and a user's subject of 0 or D goes. So (S, S) becomes (0, D) and is
  // deleted, while (T, S) becomes (T, D) and stays because T is still there.
  const TCas LCas[] = {
      {"(S, 0) supprimé", &R::S, nullptr, true, nullptr, nullptr},
      {"(S, D) supprimé", &R::S, &R::D, true, nullptr, nullptr},
      {"(S, V) devient (0, V)", &R::S, &R::V, false, nullptr, &R::V},
      {"(T, S) devient (T, D)", &R::T, &R::S, false, &R::T, &R::D},
      {"(0, S) supprimé", nullptr, &R::S, true, nullptr, nullptr},
      {"(S, S) supprimé", &R::S, &R::S, true, nullptr, nullptr},
      {"(T, V) intact", &R::T, &R::V, false, &R::T, &R::V},
  };
  ASSERT_NE(D, 0u);  // the default subject differs from none
  const auto Val = [&](uint32_t R::*m) { return m ? this->*m : 0u; };
  std::vector<uint32_t> LLiens;
  // The links are all made before the single cleaning call, in the order of the cases: LLiens[i]
  // belongs to LCas[i], which the loop below relies on.
  for (const TCas& c : LCas) LLiens.push_back(LienMatiere(Val(c.Matiere), Val(c.Utilisateur)));
  Proxies.GetService<IServiceRelationRencontreMatiere>()->NettoyerSurSuppressionMatiere(S);
  TXiRelationRencontreMatiere* t = Base->XiRelationRencontreMatiere();
  for (size_t i = 0; i < std::size(LCas); ++i) {
    const TCas& c = LCas[i];
    SCOPED_TRACE(c.Nom);
    // ASSERT and not EXPECT: if a row that should remain is gone, the test stops here instead of
    // asking the table for a missing row.
    ASSERT_EQ(!t->ArticleExiste(LLiens[i]), c.Supprime);
    if (c.Supprime) continue;
    EXPECT_EQ(t->Article(LLiens[i]).NumeroMatiere, Val(c.MatiereApres));
    EXPECT_EQ(t->Article(LLiens[i]).NumeroMatiereUtilisateur, Val(c.UtilisateurApres));
  }
}

TEST_F(RelationsRencontres, LaSalleAffecteeDeuxFoisGardeUneLigne) {
  IPtr<IServiceRelationSessionRencontreProfSalle> s =
      Proxies.GetService<IServiceRelationSessionRencontreProfSalle>();
  uint32_t n1 = 0, n2 = 0;
  s->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(Prof, Session, Salle1, n1);
  // The teacher and the session together find the row. This call changes the room from Salle1 to
  // Salle2 in it and gives back the same number, so a number kept from the first call stays valid.
  s->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(Prof, Session, Salle2, n2);
  EXPECT_EQ(n1, n2);
  EXPECT_EQ(
      Base->XiRelationSessionRencontreProfSalle()->ListerParSessionEtProfesseur(Session, Prof),
      std::vector<uint32_t>{n1});
  EXPECT_EQ(Base->XiRelationSessionRencontreProfSalle()->Article(n1).NumeroSalle, Salle2);
}

TEST_F(RelationsRencontres, LesClassesDUneSessionChacuneSeule) {
  IPtr<IServiceRelationClasseSessionRencontre> s =
      Proxies.GetService<IServiceRelationClasseSessionRencontre>();
  const uint32_t LClasses[] = {K1, K2};
  // A missing session: nothing linked, whatever the policy.
  EXPECT_EQ(Refus([&] {
              // The missing session is refused for the call as a whole, by an exception, and not
              // recorded as one failure per class. The continuing policy concerns the classes
              // only.
              s->CreerTableauEtActualiserRencontres(LClasses, Session + 100, OOT_ContinuerSiErreur);
            }),
            "Article inexistant");
  EXPECT_EQ(Base->XiRelationClasseSessionRencontre()->NbArticles(), 0);

  // K1's meetings fail: its row goes with it, K2 is linked and refreshed.
  TRencontresDirectEssai::Refusee = K1;
  // K1, the class set to fail, stands first in the array, so K2's link shows that the call went
  // on. The failure comes after K1's row is made, and that row must be undone without touching
  // K2's.
  const IPtr<IResultat> r =
      s->CreerTableauEtActualiserRencontres(LClasses, Session, OOT_ContinuerSiErreur);
  std::vector<uint32_t> LEchecs;
  // The result names failures by class number, the same numbers the caller passed in, not by link
  // number.
  NumerosEnErreurDeResultat(r, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{K1});
  EXPECT_EQ(Base->XiRelationClasseSessionRencontre()->ListerClassesDeSession(Session),
            std::vector<uint32_t>{K2});
  // The pairs are class, then session. K1 does not appear, so the list holds the one refresh that
  // succeeded.
  EXPECT_EQ(TRencontresDirectEssai::Actualisees,
            (std::vector<std::pair<uint32_t, uint32_t>>{{K2, Session}}));
}

}  // namespace essai_relations_rencontres
}  // namespace tessaron
