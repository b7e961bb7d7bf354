/*
 * Selects and runs the repair routines registered for a stored base, then gathers their messages
 * into one report. Construction fills the list through RemplirListe; Executer then filters each
 * entry with DoitExecuterPatcheur and calls its routine on this object. The routines share the two
 * counters and the report root FErreurs, which stays nil until a first message is added.
 */
#include "school/patchers/ListePatcheursNetBase.h"

#include "database/CustomNetDonnee.h"
#include "database/OptionsLibrairies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(RS_BilanPatcheur, u"%s - (%d corrigées, %d non corrigées)");

namespace {
// Above the 16 bits of a set of products.
constexpr uint8_t KProduitMaxPatcheur = 15;
const UString KSeparateurRapportPatcheurs(36, u'-');
}  // namespace

bool DoitExecuterPatcheur(const TypePatcheur& APatcheur, uint8_t AProduit,
                          const TypeVersion& AVersion, bool AConversion, bool ADebug) {
  // Tested before the cast, so that an out-of-range value never reaches the set.
  if (AProduit > KProduitMaxPatcheur) return false;
  if (!APatcheur.Produits.Contient(static_cast<TypeProduitCorvalis>(AProduit))) return false;
  if (APatcheur.Options.Contient(OAP_DebugSeulement) && !ADebug) return false;
  const bool LSansFenetre = APatcheur.VersionMin.EstVide() && APatcheur.VersionMax.EstVide();
  // An empty bound compares below every version: an empty VersionMax
  // leaves no version inside the window.
  const bool LDansFenetre = APatcheur.VersionMin <= AVersion && AVersion < APatcheur.VersionMax;
  // With this option and no window, the entry runs only on a conversion; with a window, either
  // condition is enough.
  if (APatcheur.Options.Contient(OAP_SurConversionBase)) return AConversion || LDansFenetre;
  return LSansFenetre || LDansFenetre;
}

TListePatcheursNetBase::TListePatcheursNetBase(TBaseXi* ABase, TypeProduitCorvalis AProduit,
                                               TypeVersion AVersion)
    : TObjetInterfacable(true), FBase(ABase), FVersion(std::move(AVersion)), FProduit(AProduit) {}

void TListePatcheursNetBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  SetBase(FBase);
  RemplirListe();
  // Created after RemplirListe, so Rapport() must not be used while the list is being filled.
  FRapport = std::make_unique<TRapportPatcheur>();
}

void TListePatcheursNetBase::Ajouter(TypeProduitsCorvalis AProduits, TypeVersion AVersionMin,
                                     TypeVersion AVersionMax, TypeOptionsApplicationPatch AOptions,
                                     TypeProcedurePatch AFct) {
  FPatcheurs.push_back({AProduits, std::move(AVersionMin), std::move(AVersionMax), AOptions, AFct});
}

void TListePatcheursNetBase::Executer(TNetBase*, bool AConversion, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // The loop walks a copy, so a routine that registers another entry cannot invalidate the
  // iteration; such an entry does not run in this pass.
  const std::vector<TypePatcheur> LPatcheurs = FPatcheurs;
  const bool LDebug = OptionsLibrairies().debug;
  for (const TypePatcheur& p : LPatcheurs) {
    if (!DoitExecuterPatcheur(p, FProduit, FVersion, AConversion, LDebug)) continue;
    NbCorriges = 0;
    NbNonCorriges = 0;
    (this->*p.FctPatch)();
  }
  if (!FErreurs) return;
  AErreur = Nouveau<TErreur>(KSeparateurRapportPatcheurs);
  AErreur->AjouterResultat(FErreurs);
}

void TListePatcheursNetBase::AjouterErreur(const IPtr<IErreur>& AErreur) {
  CumulerErreur(AErreur, FErreurs, ClassName());
}

void TListePatcheursNetBase::AjouterBilan(const UString& ATitre) {
  // The sum is made in 64 bits: in 32 bits, 0xFFFFFFFF + 1 would wrap to 0 and hide the line.
  if (NbCorriges + uint64_t(NbNonCorriges) == 0) return;
  AjouterErreur(Nouveau<TErreur>(Format(RS_BilanPatcheur, {ATitre, NbCorriges, NbNonCorriges})));
}

}  // namespace tessaron
