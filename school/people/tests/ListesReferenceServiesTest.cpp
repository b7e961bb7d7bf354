// The reference lists' deletions over the program's own services of the
// people who name them: pupils, national pupil copies, responsibles and
// teachers take the value the list gives, holders of another entry keep
// theirs, and a holder's service refusing leaves every holder as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_Provenance.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/interfaces/life/ServiceSco_StatutEleve.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/people/ServiceSco_Situation.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_Provenance.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_StatutEleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace test_listes_reference_servies {
namespace {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using essai_structure::TDouble;

// Stands for the national pupil copies' service and refuses every change.
class TCopiesQuiRefusent : public TDouble, public TNonApplicable_IServiceEleveGEPDirect {
 public:
  TS_CLASSE(TCopiesQuiRefusent, TDouble)
  TS_INTERFACES(IServiceEleveGEPDirect)
  using TDouble::TDouble;
  // It throws instead of returning a result, so the refusal travels up through whichever deletion
  // called it. The text is distinctive so that the test can tell this refusal from another
  // failure.
  void ModifierSurModele(uint32_t, TypeEleveGEP&) override {
    throw Exception(u"copie verrouillée");
  }
};

// Holders are made first, then linked to the list entry by writing their table directly. The
// deletion is thus the step under test that has to reach the holders' services, and a wrong link
// afterwards can be put down to it.
class ListesServies : public ::testing::Test {
 protected:
  TBaseXiSco* B() { return &*E.Base; }
  // The counter goes up before it is used, so the names in one test run NOM1, NOM2 and so on, and
  // no two holders share one.
  UString Nom() { return u"NOM" + U(std::to_string(++FNoms)); }

  // Pupils are created by their real service, whereas CopieEleve writes its record straight to the
  // table from default values.
  uint32_t Eleve() {
    uint32_t n = 0;
    E.Service<IServiceEleve>()->Creer(Nom(), u"Jean", 40000, n);
    return n;
  }
  uint32_t CopieEleve() {
    TypeEleveGEP r;
    B()->XiEleveGEP()->ValeursParDefaut(r);
    r.Nom = Nom();
    return E.Refs.Creer(B()->XiEleveGEP(), r);
  }
  uint32_t Responsable() {
    // Zero means that no civility has been made yet. The first call creates it and later calls
    // reuse its number, so two responsibles in one test share a single civility row.
    if (FCivilite == 0) {
      TypeCivilite c;
      B()->XiCivilite()->ValeursParDefaut(c);
      c.Nom = u"M.";
      FCivilite = E.Refs.Creer(B()->XiCivilite(), c);
    }
    uint32_t n = 0;
    E.Service<IServiceResponsable>()->Creer(Nom(), u"Paul", u"", FCivilite, n);
    return n;
  }
  uint32_t CopieResponsable() {
    TypeResponsableGEP r;
    B()->XiResponsableGEP()->ValeursParDefaut(r);
    r.Nom = Nom();
    return E.Refs.Creer(B()->XiResponsableGEP(), r);
  }

  // Works on a copy of the record and writes it back whole, so fields that AChangement leaves
  // alone keep their values. It calls the table and not a service, so it links a holder whatever
  // service is registered for it.
  template <class T, class F>
  static void Changer(TXiClientServeur<T>* ATable, uint32_t ANumero, F AChangement) {
    T r = ATable->Article(ANumero);
    AChangement(r);
    ATable->Modifier(ANumero, r);
  }

  TProfesseursEssai E;

 private:
  int FNoms = 0;
  uint32_t FCivilite = 0;
};

// Five holders in two tables name the deleted origin and one pupil names another. Several holders
// of each kind show that the deletion doesn't stop at the first, and the sixth shows that it
// selects by number.
TEST_F(ListesServies, UneProvenanceQuitteSesElevesEtSesCopies) {
  IPtr<IServiceProvenance> s = E.Service<IServiceProvenance>();
  uint32_t p = 0, LAutre = 0;
  s->Creer(u"Collège du Port", p);
  s->Creer(u"Collège du Lac", LAutre);
  const std::vector<uint32_t> LEleves{Eleve(), Eleve(), Eleve()};
  const std::vector<uint32_t> LCopies{CopieEleve(), CopieEleve()};
  for (uint32_t e : LEleves)
    Changer(B()->XiEleve(), e, [&](TypeEleve& r) { r.NumeroProvenance = p; });
  for (uint32_t c : LCopies)
    Changer(B()->XiEleveGEP(), c, [&](TypeEleveGEP& r) { r.NumeroProvenance = p; });
  // This pupil guards against a deletion that would clear the origin of every pupil: he must still
  // hold LAutre at the end.
  const uint32_t LGarde = Eleve();
  Changer(B()->XiEleve(), LGarde, [&](TypeEleve& r) { r.NumeroProvenance = LAutre; });

  s->Supprimer(p);

  EXPECT_FALSE(B()->XiProvenance()->ArticleExiste(p));
  for (uint32_t e : LEleves) EXPECT_EQ(B()->XiEleve()->Article(e).NumeroProvenance, 0u);
  for (uint32_t c : LCopies) EXPECT_EQ(B()->XiEleveGEP()->Article(c).NumeroProvenance, 0u);
  EXPECT_EQ(B()->XiEleve()->Article(LGarde).NumeroProvenance, LAutre);
}

// The pupils' own service has written their new origin when the copies'
// refuses: the deletion's level takes it back with the rest.
TEST_F(ListesServies, UneCopieQuiRefuseLaisseTousLesDetenteurs) {
  uint32_t p = 0;
  E.Service<IServiceProvenance>()->Creer(u"Collège du Port", p);
  const uint32_t e = Eleve();
  const uint32_t c = CopieEleve();
  // The pupil must hold the origin as well as the copy. With the copy alone, nothing would have
  // been written before the refusal and the test would prove nothing about taking changes back.
  Changer(B()->XiEleve(), e, [&](TypeEleve& r) { r.NumeroProvenance = p; });
  Changer(B()->XiEleveGEP(), c, [&](TypeEleveGEP& r) { r.NumeroProvenance = p; });
  // The double replaces the copies' service before the deletion is called, so the deletion meets
  // the refusal while the pupils' service stays the real one.
  essai_structure::SubstituerDouble<IServiceEleveGEPDirect, TCopiesQuiRefusent>(
      &E.Proxies, &*E.Base, &E.Journal);

  // Comparing the exact message shows that the double stopped the deletion, and not some earlier
  // check that would have left the holders untouched anyway.
  EXPECT_EQ(Refus([&] { E.Service<IServiceProvenance>()->Supprimer(p); }), "copie verrouillée");

  EXPECT_TRUE(B()->XiProvenance()->ArticleExiste(p));
  EXPECT_EQ(B()->XiEleve()->Article(e).NumeroProvenance, p);
  EXPECT_EQ(B()->XiEleveGEP()->Article(c).NumeroProvenance, p);
}

TEST_F(ListesServies, LesDeuxScolaritesPerdentLeStatut) {
  uint32_t s = 0;
  E.Service<IServiceStatutEleve>()->Creer(u"Scolaire", s);
  // Two pupils are used, one for the active schooling and one for the previous, so that each field
  // is checked alone. A deletion that handled only the active one would leave LPrecedent still
  // naming s.
  const uint32_t LActif = Eleve(), LPrecedent = Eleve();
  const uint32_t c = CopieEleve();
  Changer(B()->XiEleve(), LActif, [&](TypeEleve& r) { r.ScolariteActive.NumeroStatutEleve = s; });
  Changer(B()->XiEleve(), LPrecedent,
          [&](TypeEleve& r) { r.ScolaritePrecedente.NumeroStatutEleve = s; });
  Changer(B()->XiEleveGEP(), c, [&](TypeEleveGEP& r) { r.InfoAnneeEnCours.NumeroStatutEleve = s; });

  E.Service<IServiceStatutEleve>()->Supprimer(s);

  EXPECT_EQ(B()->XiEleve()->Article(LActif).ScolariteActive.NumeroStatutEleve, 0u);
  EXPECT_EQ(B()->XiEleve()->Article(LPrecedent).ScolaritePrecedente.NumeroStatutEleve, 0u);
  EXPECT_EQ(B()->XiEleveGEP()->Article(c).InfoAnneeEnCours.NumeroStatutEleve, 0u);
}

TEST_F(ListesServies, UnRegimeDeSortieRendSesElevesAuRegimeStandard) {
  IPtr<IServiceRegimeSortie> s = E.Service<IServiceRegimeSortie>();
  uint32_t LStandard = 0, r = 0;
  s->Creer(u"", u"Régime standard", LStandard);
  // The standard regime has to be declared to the table before the deletion, because its number is
  // what the holders of the deleted regime receive. Creating the entry under that label is not
  // what the test relies on.
  B()->XiRegimeSortie()->SetNumeroRegimeStandard(LStandard);
  s->Creer(u"LIB", u"Sortie libre", r);
  const std::vector<uint32_t> LEleves{Eleve(), Eleve()};
  for (uint32_t e : LEleves)
    Changer(B()->XiEleve(), e, [&](TypeEleve& x) { x.ScolariteActive.NumeroRegimeSortie = r; });
  const uint32_t c = CopieEleve();
  Changer(B()->XiEleveGEP(), c,
          [&](TypeEleveGEP& x) { x.InfoAnneeEnCours.NumeroRegimeSortie = r; });

  s->Supprimer(r);

  // Unlike the origins and pupil statuses, which fall back to 0, a deleted regime is replaced by a
  // real entry, so the pupils and the copy must all name LStandard.
  for (uint32_t e : LEleves)
    EXPECT_EQ(B()->XiEleve()->Article(e).ScolariteActive.NumeroRegimeSortie, LStandard);
  EXPECT_EQ(B()->XiEleveGEP()->Article(c).InfoAnneeEnCours.NumeroRegimeSortie, LStandard);
  // The standard regime can't be deleted itself, since it is the replacement value for the others.
  // Its holders would have nothing to fall back on.
  EXPECT_EQ(Refus([&] { s->Supprimer(LStandard); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(B()->XiRegimeSortie()->ArticleExiste(LStandard));
}

TEST_F(ListesServies, UneSituationQuitteLesResponsablesEtLeursCopies) {
  uint32_t s = 0;
  E.Service<IServiceSituation>()->Creer(u"Salarié", u"Sal.", s);
  // Two responsibles and one copy cover both tables. Each must end at 0, which here means no
  // situation.
  const std::vector<uint32_t> LResponsables{Responsable(), Responsable()};
  for (uint32_t n : LResponsables)
    Changer(B()->XiResponsable(), n, [&](TypeResponsable& r) { r.NumeroSituation = s; });
  const uint32_t c = CopieResponsable();
  Changer(B()->XiResponsableGEP(), c, [&](TypeResponsableGEP& r) { r.NumeroSituation = s; });

  E.Service<IServiceSituation>()->Supprimer(s);

  EXPECT_FALSE(B()->XiSituation()->ArticleExiste(s));
  for (uint32_t n : LResponsables) EXPECT_EQ(B()->XiResponsable()->Article(n).NumeroSituation, 0u);
  EXPECT_EQ(B()->XiResponsableGEP()->Article(c).NumeroSituation, 0u);
}

TEST_F(ListesServies, LesProfesseursDUnStatutPassentAuStatutDefinitif) {
  uint32_t s = 0;
  E.Service<IServiceStatut>()->Creer(u"Contractuel", STP_Provisoire, OCST_Utilisateur, s);
  const std::vector<uint32_t> LProfesseurs{E.Creer(u"Martin"), E.Creer(u"Durand")};
  // Overwrites whatever status the teachers received at creation, so both surely name the entry
  // about to be deleted.
  for (uint32_t p : LProfesseurs)
    Changer(B()->XiProfesseur(), p, [&](TypeProfesseur& r) { r.NumeroStatut = s; });

  E.Service<IServiceStatut>()->Supprimer(s);

  EXPECT_FALSE(B()->XiStatut()->ArticleExiste(s));
  // The expected number is read from the status table and not written as a constant, so the test
  // holds whatever number the definitive status has in this base.
  for (uint32_t p : LProfesseurs)
    EXPECT_EQ(E.Prof(p).NumeroStatut, B()->XiStatut()->GetNumeroStatutDefinitif());
}

}  // namespace
}  // namespace test_listes_reference_servies
}  // namespace tessaron
