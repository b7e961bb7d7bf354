// The Live@edu accounts of a pupil, a responsible and a staff member (a
// teacher's are the server's synchronisation tests'): the account created
// by the base's account service goes into the person's record, replacing
// the one he had; a failure of the account service leaves neither the
// person changed nor an account behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "database/XiVoviVev.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/people/ServiceVoviVevUtilisateur.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/people/ServiceVoviVevUtilisateur.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/IntfServiceVoviVev.h"

namespace tessaron {
namespace {

using essai::MessageLeve;

// The account service: writes the account, then raises when told to.
class TComptesEssai : public essai_structure::TDouble, public virtual IServiceVoviVev {
 public:
  TS_CLASSE(TComptesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceVoviVev)
  using TDouble::TDouble;
  // The row is written before the call is noted, and a failure armed in the journal comes out of
  // the noting. The error therefore strikes when the account already exists, which is what gives
  // the undo something to remove.
  void Creer(const UString& AEmail, const TypeMotDePasseChiffre& AMotDePasse,
             uint32_t& ANumeroCree) override {
    TypeVoviVev v;
    B->XiVoviVev()->ValeursParDefaut(v);
    v.Email = AEmail;
    v.MotDePasse = AMotDePasse;
    ANumeroCree = B->XiVoviVev()->CreerArticle(v);
    J->Noter("Creer " + VersUtf8(AEmail));
  }
  // These four have empty bodies and add nothing to the journal, so this double notes creations
  // only.
  void ModifierSurSuccesCreation(uint32_t, const UString&) override {}
  void ModifierSurEchecCreation(uint32_t, const UString&) override {}
  void ModifierEmail(uint32_t, const UString&) override {}
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&) override {}
};

// One row per kind of person. The closures hide the table and record types, which differ by kind,
// so that a single test body runs on them all.
struct TCas {
  const char* Genre;
  // Makes a person of the kind and returns his number.
  std::function<uint32_t(essai_structure::TEcoleEssai&)> Creer;
  // Reads the account number from the person's record at the time of the call, so it shows what
  // the table holds after a success or a failure.
  std::function<uint32_t(essai_structure::TEcoleEssai&, uint32_t)> Compte;
  std::function<void(IServiceVoviVevUtilisateur*, uint32_t, const UString&,
                     const TypeMotDePasseChiffre&)>
      Appeler;
};

// T is the table and R its record type. The record has only the table's default values, since the
// tests need no more than an existing person.
template <class T, class R>
uint32_t CreerDefaut(essai_structure::TEcoleEssai& E, T* ATable) {
  R r;
  ATable->ValeursParDefaut(r);
  return E.Refs.Creer(ATable, r);
}

// To cover another kind, add a row with its creation, its reading of NumeroVoviVev and the service
// method to call; the loop in the test needs no change.
const TCas KCas[] = {
    {"eleve",
     [](essai_structure::TEcoleEssai& E) {
       return CreerDefaut<TXiEleve, TypeEleve>(E, E.Base->XiEleve());
     },
     [](essai_structure::TEcoleEssai& E, uint32_t n) {
       return E.Base->XiEleve()->Article(n).NumeroVoviVev;
     },
     [](IServiceVoviVevUtilisateur* s, uint32_t n, const UString& e,
        const TypeMotDePasseChiffre& m) { s->CreerVoviVevEleve(n, e, m); }},
    {"responsable",
     [](essai_structure::TEcoleEssai& E) {
       return CreerDefaut<TXiResponsable, TypeResponsable>(E, E.Base->XiResponsable());
     },
     [](essai_structure::TEcoleEssai& E, uint32_t n) {
       return E.Base->XiResponsable()->Article(n).NumeroVoviVev;
     },
     [](IServiceVoviVevUtilisateur* s, uint32_t n, const UString& e,
        const TypeMotDePasseChiffre& m) { s->CreerVoviVevResponsable(n, e, m); }},
    {"personnel",
     [](essai_structure::TEcoleEssai& E) {
       return CreerDefaut<TXiPersonnel, TypePersonnel>(E, E.Base->XiPersonnel());
     },
     [](essai_structure::TEcoleEssai& E, uint32_t n) {
       return E.Base->XiPersonnel()->Article(n).NumeroVoviVev;
     },
     [](IServiceVoviVevUtilisateur* s, uint32_t n, const UString& e,
        const TypeMotDePasseChiffre& m) { s->CreerVoviVevPersonnel(n, e, m); }},
};

TEST(VoviVevUtilisateur, UnNouveauCompteRemplaceLAncienEtUnEchecNeLaisseRien) {
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Genre);
    // A new school for each kind: accounts, armed failures and journal entries of one kind do not
    // reach the next.
    essai_structure::TEcoleEssai E;
    // The double takes the place of IServiceVoviVev in the proxies that are then handed to the
    // service under test, whose account creations reach it that way.
    essai_structure::SubstituerDouble<IServiceVoviVev, TComptesEssai>(&E.Proxies, &*E.Base,
                                                                      &E.Journal);
    Nouveau<TServiceVoviVevUtilisateur>(&E.Proxies, nullptr, &*E.Base);
    IPtr<IServiceVoviVevUtilisateur> s = E.Service<IServiceVoviVevUtilisateur>();
    ASSERT_TRUE(s);
    TypeMotDePasseChiffre m;
    m.SetEnClair(u"ABCDEFGH");
    const uint32_t n = c.Creer(E);
    ASSERT_NE(n, 0u);

    // MessageLeve gives the text of the error raised, and an empty text when the call succeeds.
    ASSERT_EQ(MessageLeve([&] { c.Appeler(&*s, n, u"a@lycee.fr", m); }), "");
    const uint32_t a = c.Compte(E, n);
    ASSERT_TRUE(E.Base->XiVoviVev()->ArticleExiste(a));
    EXPECT_EQ(E.Base->XiVoviVev()->Article(a).Email, u"a@lycee.fr");
    ASSERT_EQ(MessageLeve([&] { c.Appeler(&*s, n, u"b@lycee.fr", m); }), "");
    const uint32_t b = c.Compte(E, n);
    // Replacing means that the person points to a new row. The former account is neither reused
    // nor rewritten: row a still has its first address.
    EXPECT_NE(b, a);
    EXPECT_EQ(E.Base->XiVoviVev()->Article(b).Email, u"b@lycee.fr");
    EXPECT_EQ(E.Base->XiVoviVev()->Article(a).Email, u"a@lycee.fr");

    // The account written, then the service failing: both undone.
    E.Journal.Echecs.insert("Creer c@lycee.fr");
    // Counted after the two successes and just before the failing call, so that equality
    // afterwards proves the third row was removed again.
    const int32_t LComptes = E.Base->XiVoviVev()->NbArticles();
    EXPECT_EQ(MessageLeve([&] { c.Appeler(&*s, n, u"c@lycee.fr", m); }), "refusé par le double");
    // The person still has the second account, not 0 and not the number of the undone row.
    EXPECT_EQ(c.Compte(E, n), b);
    EXPECT_EQ(E.Base->XiVoviVev()->NbArticles(), LComptes);
    // A number that is no person: nothing asked of the account service.
    const size_t LAppels = E.Journal.Appels.size();
    // The person is looked up before an account is asked for: the error is the table's own and the
    // journal does not grow.
    EXPECT_EQ(MessageLeve([&] { c.Appeler(&*s, n + 1000, u"d@lycee.fr", m); }),
              "Article inexistant");
    EXPECT_EQ(E.Journal.Appels.size(), LAppels);
  }
}

TEST(VoviVevUtilisateur, QuatreOperationsDAdministrateurDansLOrdre) {
  // The description of the interface is read by its identifier; no school or service is needed for
  // this test.
  const TInterfaceInvocable* i = InterfaceInvocable(IServiceVoviVevUtilisateur::IID);
  ASSERT_TRUE(i);
  const std::vector<UString> KNoms = {u"CreerVoviVevProfesseur", u"CreerVoviVevEleve",
                                      u"CreerVoviVevResponsable", u"CreerVoviVevPersonnel"};
  const auto& m = i->Methodes();
  // Sizes are asserted first because the loop indexes KNoms by the positions of m. Names are then
  // compared position by position, so a reordering fails as well as a renaming.
  ASSERT_EQ(m.size(), KNoms.size());
  for (size_t k = 0; k < m.size(); ++k) {
    EXPECT_EQ(m[k].Nom, KNoms[k]) << k;
    EXPECT_EQ(m[k].Droit, u"AdministrateurOuSuperviseur") << VersUtf8(m[k].Nom);
  }
}

}  // namespace
}  // namespace tessaron
