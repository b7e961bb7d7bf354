/*
 * Chooses the weeks the engine evaluates, pairs week A with week B inside each group of weeks, and
 * serves the result from a per-thread cache. A request first gets the base's identity, compares it
 * with the one the cache was filled for, and runs Calculer only on a mismatch or when forced. The
 * caller receives copies, so changing them leaves the cache intact.
 */
#include "school/engine/ServiceSco_RessourceCours_Direct.h"

#include <atomic>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

namespace domaine_calculateur {

// Registered in the base's registry (the base frees it with itself).
class TIdentiteCalculBase : public TObjetInterfacable {
 public:
  TS_CLASSE(TIdentiteCalculBase, TObjetInterfacable)
  explicit TIdentiteCalculBase(TBaseXiSco* ABase)
      : TObjetInterfacable(false), Identite(Suivante()) {
    ABase->AjouterObjetDeClasse(ClasseStatique(), this);
  }
  const uint64_t Identite;

 private:
  static uint64_t Suivante() {
    // Atomic because the threads share this counter. The pre-increment makes the first identity 1,
    // which keeps 0 free to mean an empty cache.
    static std::atomic<uint64_t> LCompteur{0};
    return ++LCompteur;
  }
};

struct TypeCache {
  uint64_t Calculs = 0;
  uint64_t Base = 0;  // 0: none
  TypeDomaine Domaine;
  TypeJumellesCalculateur Jumelles{};
};

// One entry per thread needs no lock, but a forced computation renews only the calling thread's
// entry; other threads keep their earlier result.
TypeCache& Cache() {
  thread_local TypeCache LCache;
  return LCache;
}

void Calculer(TBaseXiSco& ABase, TypeDomaine& ADomaine, TypeJumellesCalculateur& AJumelles) {
  ADomaine.Vider();
  AJumelles.fill(0);
  const TParametresAnnee* annee = ABase.ParametresAnnee();
  TypeDomaine w = annee->GetDomaineFrequence(TypeFrequencePlace::H);
  const TypeDomaine semainesA = annee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine semainesB = annee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  std::vector<TypeDomaine> periodes;
  TXiPeriodeCalendrier* table = ABase.XiPeriodeCalendrier();
  TParcoursIndex parcours = table->DebutParcours();
  for (const TypePeriodeCalendrier* p = nullptr; table->ParcoursSuivant(parcours, p);)
    periodes.push_back(p->DomainePeriode);
  // w holds the weeks not yet grouped; each turn starts from the first of them.
  while (!w.EstVide()) {
    const int32_t i = int32_t(w.PremiereSemaine());
    TypeDomaine g = w;
    for (const TypeDomaine& p : periodes)
      if (p.Contient(i)) g.Intersecter(p);
    const int32_t a = int32_t((g * semainesA).PremiereSemaine());
    const int32_t b = int32_t((g * semainesB).PremiereSemaine());
    if (a) ADomaine.AjouterSemaine(a);
    if (b) ADomaine.AjouterSemaine(b);
    // With a = 3 and b = 4, index 2 receives 4 and index 3 receives 3, so either week leads to the
    // other.
    if (a && b) {
      AJumelles[size_t(a - 1)] = b;
      AJumelles[size_t(b - 1)] = a;
    } else {
      AJumelles[size_t(i - 1)] = i;
    }
    w.EnleverDomaine(g);  // g holds i: the loop ends
  }
}

}  // namespace domaine_calculateur

namespace dc = domaine_calculateur;

uint64_t IdentiteCalculBase(TBaseXiSco& ABase) {
  auto* i = static_cast<dc::TIdentiteCalculBase*>(
      ABase.GetObjetDeClasse(dc::TIdentiteCalculBase::ClasseStatique()));
  // The constructor registers the new object with the base, so the next request finds it and
  // returns the same number.
  if (!i) i = CreerNonCompte<dc::TIdentiteCalculBase>(&ABase);
  return i->Identite;
}

void CalculerDomaineCalculateur(TBaseXiSco& ABase, bool AForcer, TypeDomaine& ADomaine,
                                TypeJumellesCalculateur& AJumelles) {
  dc::TypeCache& cache = dc::Cache();
  const uint64_t identite = IdentiteCalculBase(ABase);
  if (AForcer || cache.Base != identite) {
    dc::Calculer(ABase, cache.Domaine, cache.Jumelles);
    cache.Base = identite;
    ++cache.Calculs;
  }
  ADomaine = cache.Domaine;
  AJumelles = cache.Jumelles;
}

uint64_t NombreCalculsDomaineCalculateur() {
  return dc::Cache().Calculs;
}

void DomaineCalculateur(TBaseXiSco& ABase, TypeDomaine& ADomaine) {
  TypeJumellesCalculateur jumelles;
  CalculerDomaineCalculateur(ABase, false, ADomaine, jumelles);
}

}  // namespace tessaron
