/*
 * Checks how the year is reduced to a few weeks for the calculation: the periods split it into
 * groups, and one or two weeks of a group stand for the rest as twins of each other. A test fills
 * a base with periods and calendars first, then reads the domain through free functions, which
 * remember the last result, or through an object tied to the base, which also answers about twins
 * and calendars. The last test follows the commit mode as an extension is registered and a
 * transaction is opened.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/Persistable.h"
#include "school/engine/ServiceSco_RessourceCours_Direct.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {
namespace domaines_pour_calcul_test {

using essai::Semaines;

using essai::TBaseAnnee;

// Week s sits at index s - 1, and 0 means that the week has no twin. Dropping the zeros lets a
// table row list the weeks of the domain alone.
std::map<int32_t, int32_t> Jumelles(const TypeJumellesCalculateur& A) {
  std::map<int32_t, int32_t> r;
  for (int32_t s = 1; s <= 52; ++s)
    if (A[size_t(s - 1)]) r[s] = A[size_t(s - 1)];
  return r;
}

// A period gives the first two weeks that no earlier group has taken, a lone week becomes its own
// twin, and the weeks outside the periods make a last group. With periods 1-4 and 5-10 the domain
// is 1, 2, 5, 6.
TEST(DomaineCalculateur, GroupesDeSemainesEquivalentes) {
  const struct {
    const char* Nom;
    std::vector<TypeDomaine> Periodes;
    TypeDomaine Domaine;
    std::map<int32_t, int32_t> Jumelles;
  } cas[] = {
      {"sans période", {}, Semaines({1, 2}), {{1, 2}, {2, 1}}},
      {"deux périodes",
       {Semaines({1, 2, 3, 4}), Semaines({5, 6, 7, 8, 9, 10})},
       Semaines({1, 2, 5, 6}),
       {{1, 2}, {2, 1}, {5, 6}, {6, 5}}},
      {"groupe de semaines A seules",
       {Semaines({1, 2}), Semaines({3}), Semaines({4, 5, 6, 7, 8, 9, 10})},
       Semaines({1, 2, 3, 4, 5}),
       {{1, 2}, {2, 1}, {3, 3}, {4, 5}, {5, 4}}},
      {"périodes qui se chevauchent",
       {Semaines({1, 2, 3, 4, 5, 6}), Semaines({5, 6, 7, 8})},
       // Weeks 5 and 6 went with week 1's group: 7 and 8 stand alone.
       Semaines({1, 2, 7, 8, 9, 10}),
       {{1, 2}, {2, 1}, {7, 8}, {8, 7}, {9, 10}, {10, 9}}},
  };
  for (const auto& c : cas) {
    // A new base for each row, or the periods of one row would split the groups of the next.
    TBaseAnnee b;
    for (const TypeDomaine& p : c.Periodes) b.Periode(p);
    TypeDomaine d;
    TypeJumellesCalculateur j;
    CalculerDomaineCalculateur(*b.B(), true, d, j);
    EXPECT_EQ(d, c.Domaine) << c.Nom;
    EXPECT_EQ(Jumelles(j), c.Jumelles) << c.Nom;
  }
}

// The counter of real computations tells a cached answer from a new one. Passing true recomputes
// even when the result is already held, while passing false accepts it.
TEST(DomaineCalculateur, CacheParBaseEtJamaisParAdresse) {
  auto b1 = std::make_unique<TBaseAnnee>();
  TBaseAnnee b2;
  b2.Periode(Semaines({1, 2, 3, 4}));
  TypeDomaine d;
  TypeJumellesCalculateur j;
  CalculerDomaineCalculateur(*b1->B(), true, d, j);
  const uint64_t n = NombreCalculsDomaineCalculateur();
  DomaineCalculateur(*b1->B(), d);
  CalculerDomaineCalculateur(*b1->B(), false, d, j);
  EXPECT_EQ(NombreCalculsDomaineCalculateur(), n);  // the cached result
  // The result of one base is kept at a time: asking for b2 replaces that of b1, so going back to
  // b1 computes again and the counter ends at n + 2.
  DomaineCalculateur(*b2.B(), d);
  EXPECT_EQ(d, Semaines({1, 2, 5, 6}));
  DomaineCalculateur(*b1->B(), d);
  EXPECT_EQ(d, Semaines({1, 2}));
  EXPECT_EQ(NombreCalculsDomaineCalculateur(), n + 2);  // one per switch
  CalculerDomaineCalculateur(*b1->B(), true, d, j);
  EXPECT_EQ(NombreCalculsDomaineCalculateur(), n + 3);

  // The last computed base freed, another made (perhaps at its address):
  // never taken for the old one.
  const uint64_t ancienne = IdentiteCalculBase(*b1->B());
  b1.reset();
  TBaseAnnee b3;
  b3.Periode(Semaines({1, 2, 3, 4, 5, 6}));
  EXPECT_NE(IdentiteCalculBase(*b3.B()), ancienne);
  DomaineCalculateur(*b3.B(), d);
  EXPECT_EQ(d, Semaines({1, 2, 7, 8}));
  EXPECT_EQ(NombreCalculsDomaineCalculateur(), n + 4);
}

// Weeks 1-10 fall into the groups 1-4, 5 and 6-10, so week 5 is the one without a twin. Calendars
// c1 and c2 both hold its period and report it; c3, which holds 6-10, reports nothing, and neither
// does the unknown number 999.
TEST(DomainesPourCalcul, QuinzainesSansJumellesParCalendrier) {
  TBaseAnnee b;
  const uint32_t c1 = b.Calendrier(), c2 = b.Calendrier(), c3 = b.Calendrier();
  const uint32_t p1 = b.Periode(Semaines({1, 2, 3, 4}));  // meets both fortnights
  const uint32_t p2 = b.Periode(Semaines({5}));           // week A alone
  const uint32_t p3 = b.Periode(Semaines({6, 7, 8, 9, 10}));
  b.Lier(p1, c1);
  b.Lier(p2, c1);
  b.Lier(p2, c2);
  b.Lier(p3, c3);
  auto* d = CreerNonCompte<TDomainesPourCalcul>(b.B());
  EXPECT_EQ(TDomainesPourCalcul::DeLaBase(*b.B()), d);
  // The periods and links must be in the base before this call, since the answers below rest on
  // the domain it computes.
  d->MettreAJourDomaineCalculateur();
  EXPECT_EQ(d->DomaineCalculateur(), Semaines({1, 2, 5, 6, 7}));
  EXPECT_EQ(d->DomaineQuinzainesSansJumellesDeCalendrierNumero(c1), Semaines({5}));
  EXPECT_EQ(d->DomaineQuinzainesSansJumellesDeCalendrierNumero(c2), Semaines({5}));
  EXPECT_EQ(d->DomaineQuinzainesSansJumellesDeCalendrierNumero(c3), TypeDomaine());
  EXPECT_EQ(d->DomaineQuinzainesSansJumellesDeCalendrierNumero(999), TypeDomaine());
  EXPECT_EQ(d->AutreSemaineMemeQuinzaine(5), 5);
  EXPECT_EQ(d->CompleterJumelles(Semaines({1, 7})), Semaines({1, 2, 6, 7}));
  EXPECT_EQ(d->CompleterJumelles(Semaines({5})), Semaines({5}));        // its own twin
  EXPECT_EQ(d->CompleterJumelles(Semaines({3, 9})), Semaines({3, 9}));  // outside the domain
  EXPECT_TRUE(d->DomainePourEvaluationCours(b.Cours(1, Semaines({1, 2, 3, 4})), essai::Annee(),
                                            TypeModeAuto::cModeManuel) <= Semaines({1, 2}));
}

class TModeCommitEssai : public TObjetInterfacable, public virtual IModeCommit {
 public:
  TS_CLASSE(TModeCommitEssai, TObjetInterfacable)
  TS_INTERFACES(IModeCommit)
  TModeCommitEssai() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitDistant; }
};

// The mode is looked up at each call, not when the object is built: the same p goes from forbidden
// to the registered mode, then to local while a transaction is open on its base. Without a base
// the answer is local.
TEST(Persistable, ModeCommit) {
  EXPECT_EQ(TPersistable(nullptr).GetModeCommit(), TypeModeCommit::cCommitLocal);
  essai::TBaseTrans b;
  TPersistable p(b.Xi);
  EXPECT_EQ(p.GetModeCommit(), TypeModeCommit::cCommitInterdit);  // no mode registered
  TInscriptionExtensions mode(IModeCommit::IID, Nouveau<TModeCommitEssai>());
  EXPECT_EQ(p.GetModeCommit(), TypeModeCommit::cCommitDistant);
  IPtr<ITransactionBase> t = b.Xi->DebuterTransaction(0);
  EXPECT_EQ(p.GetModeCommit(), TypeModeCommit::cCommitLocal);
  t->Rollback();
}

}  // namespace domaines_pour_calcul_test
}  // namespace tessaron
