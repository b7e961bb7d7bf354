// The year's weeks without a worked day checked after a load: the frequency
// service is told only when they changed, and its failure does not escape.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/tests/GestionViolationsEssai.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron {
namespace essai_gestion_violations_domaine_annee {

using namespace tessaron::essai;

// The frequency service: notes its call, raises when told to.
class TFrequencesEssai : public TServiceInvocable,
                         public virtual TNonApplicable_IServiceGestionFrequences {
 public:
  TS_CLASSE(TFrequencesEssai, TServiceInvocable)
  TS_INTERFACES(IServiceGestionFrequences)
  explicit TFrequencesEssai(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAnciennes,
                                                      const TypeDomaine& ANouvelles,
                                                      bool ARepercussion, bool ADeposer,
                                                      bool& ADeposes) override {
    // Recorded before the possible raise below, so a test can still see that the call arrived when
    // it ends in an exception.
    Appel = {AAnciennes, ANouvelles};
    Repercussion = ARepercussion;
    Deposer = ADeposer;
    ADeposes = false;
    if (Lever) throw Exception(u"échec d'essai");
  }
  std::optional<std::pair<TypeDomaine, TypeDomaine>> Appel;
  // These two start at the opposite of what the first test expects (false and true), so its checks
  // pass only if the call really wrote them.
  bool Repercussion = true;
  bool Deposer = false;
  bool Lever = false;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceGestionFrequences::IID, nullptr));
  }
};

// With all seven days closed, no week keeps a worked day, which changes the set of weeks the check
// computes.
void FermerTousLesJours(TBaseXiSco& ABase) {
  for (int32_t j = 0; j < 7; ++j) ABase.ParametresGrille()->SetJoursOuvres(j, false);
}

TEST(DomaineAnneeApresChargement, ServiceDesFrequencesAppeleSeulementSiLesSemainesChangent) {
  struct Cas {
    const char* nom;
    bool cacheValide;
    bool joursFermes;  // every week without a worked day from then on
    bool ignorerAncien;
  };
  const Cas cas[] = {
      {"inchangées", true, false, false},
      {"changées", true, true, false},
      {"ancien ignoré", true, true, true},
      {"cache non valide", false, true, false},
  };
  for (const Cas& k : cas) {
    TBaseGestionViolationsEssai b;
    auto frequences = Nouveau<TFrequencesEssai>(&b.Proxies);
    TRequetesDomaines& q = *b.B()->RequetesDomaines();
    // Read before the cache is invalidated or the days are closed: this is the old value the check
    // should pass on while the cache stays valid.
    const TypeDomaine avant = q.DomaineSemainesChomees();
    if (!k.cacheValide) q.InvaliderDomaineSemainesChomees();
    if (k.joursFermes) FermerTousLesJours(*b.B());
    VerifierDomaineAnneeApresChargement(*b.B(), k.ignorerAncien, true);
    const TypeDomaine apres = q.DomaineSemainesChomees();
    // The old weeks count as empty when they are ignored or the cache was invalidated. For
    // "changées" the service must receive the weeks read above; for "ancien ignoré" and "cache non
    // valide" it must receive an empty domain.
    const TypeDomaine ancien = k.cacheValide && !k.ignorerAncien ? avant : TypeDomaine();
    // In "inchangées" no day is closed and the cache stays valid, so both domains are equal and no
    // call may occur.
    ASSERT_EQ(frequences->Appel.has_value(), ancien != apres) << k.nom;
    // Without a call there are no arguments to compare, and the optional must not be dereferenced.
    if (!frequences->Appel) continue;
    EXPECT_EQ(frequences->Appel->first, ancien) << k.nom;
    EXPECT_EQ(frequences->Appel->second, apres) << k.nom;
    EXPECT_FALSE(frequences->Repercussion) << k.nom;
    EXPECT_TRUE(frequences->Deposer) << k.nom;
  }
}

TEST(DomaineAnneeApresChargement, EchecOuAbsenceDuServiceIgnores) {
  TBaseGestionViolationsEssai b;
  FermerTousLesJours(*b.B());
  // No frequency service has been created on this base yet, so this covers its absence.
  EXPECT_NO_THROW(VerifierDomaineAnneeApresChargement(*b.B(), true, false));
  auto frequences = Nouveau<TFrequencesEssai>(&b.Proxies);
  frequences->Lever = true;
  // Ignoring the old weeks matters on this second run: the comparison starts again from an empty
  // domain, so the closed days still count as a change and the service is reached.
  EXPECT_NO_THROW(VerifierDomaineAnneeApresChargement(*b.B(), true, false));
  // Shows that the exception was raised and absorbed, since a check that skipped the service would
  // also pass the line above.
  EXPECT_TRUE(frequences->Appel.has_value());
}

}  // namespace essai_gestion_violations_domaine_annee
}  // namespace tessaron
