/*
 * Publishes one stored base at a time to the side that serves it, and supplies the school's file
 * container, formatter list, patchers and post-read converters. The stored base calls the hooks
 * while it is created and read; the end of a reading leads to publication, and withdrawal goes
 * through the same method with a null base. The published base is kept as a plain pointer, so it
 * must be withdrawn before it is destroyed.
 */
#include "school/files/InstanciateurBase.h"

#include "database/DictionnaireConvertisseurs.h"
#include "database/ParametresBaseNet.h"
#include "database/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/files/ListeNetFormatterClassSco.h"
#include "school/files/NetBaseClientServeurSco.h"
#include "school/files/NetBaseSco.h"
#include "school/files/NetFichierParametresNebrix.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

TCustomInstanciateurBase::TCustomInstanciateurBase(bool AAvecProxies)
    : FAvecProxies(AAvecProxies) {}

void TCustomInstanciateurBase::CreerContexteSerialisation(TNetBase* ABase,
                                                          IPtr<IContexteSerialisation>& AContexte) {
  AContexte = Nouveau<TContexteSerialisationNetBase>(ABase);
}

void TCustomInstanciateurBase::Publier(TNetBase* ANetBase) {
  // Withdrawing with nothing published still gives the target a nil context.
  if (ANetBase && ANetBase == FNetBasePubliee) return;
  // Replacing a published base takes two calls, a withdrawal and then the new publication. Raising
  // here, before the target is touched, leaves the current publication intact.
  if (FNetBasePubliee && ANetBase) throw Exception(Charger(RS_ImpossiblePublierDeuxBases));
  if (IPtr<ICiblePublicationBase> LCible = GetCiblePublication()) {
    if (ANetBase) {
      if (FAvecProxies) LCible->RecevoirListeProxies(ANetBase->GetListeProxies());
      LCible->SetContexteSerialisation(ANetBase->GetContexteSerialisation());
    } else {
      // The list to give back is that of the base still recorded, which is why the field is only
      // updated at the end.
      if (FAvecProxies && FNetBasePubliee)
        LCible->RendreListeProxies(FNetBasePubliee->GetListeProxies());
      LCible->SetContexteSerialisation(nullptr);
    }
  }
  FNetBasePubliee = ANetBase;
}

void TCustomInstanciateurBase::PublierApresLecture(TNetBase* ABase) {
  // A null base passes this test and reaches the publication as a withdrawal.
  if (ABase && ABase->AEtat(EtatsNetBase::SansPublicationApresFlux)) return;
  Publier(ABase);
}

// The comparison lets any base announce its end without withdrawing another one that is being
// served.
void TCustomInstanciateurBase::DepublierSiPubliee(TNetBase* ABase) {
  if (ABase && ABase == FNetBasePubliee) Publier(nullptr);
}

IPtr<IFichierNetBase> CreerFichierBaseSco(TNetBase* ANetBase) {
  return Nouveau<TNetFichierParametresNebrix>(ANetBase,
                                              TBinaryFormatterClass::De<TBinaryFormatter>());
}

TypeVersion VersionFichierPourPatcheurs(TNetBase* ANetBase) {
  TypeVersion LVersion = ANetBase->GetVersionFichier();
  if (TypeVersion(LVersion, 3) == TypeVersion{0, 0, 0}) return {};
  return LVersion;
}

void TCustomInstanciateurBaseNebrix::CreerFichierNetBase(TNetBase* ABase,
                                                         IPtr<IFichierNetBase>& AFichier) {
  AFichier = CreerFichierBaseSco(ABase);
}

IPtr<IListeNetFormatterClass> TCustomInstanciateurBaseNebrix::CreerListeFormatters() {
  // Remembering the layout of the last file checked: the served base's
  // version gate asks it.
  return Nouveau<TListeNetFormatterClassMemorisee>(Nouveau<TListeNetFormatterClassSco>());
}

void TCustomInstanciateurBaseNebrix::GetListeNetFormatterClass(
    IPtr<IListeNetFormatterClass>& AListe) {
  // The flag is separate from the pointer because the creation may give null: that answer is
  // remembered too, and the creation is not tried again.
  if (!FListeFormattersCreee) {
    FListeFormatters = CreerListeFormatters();
    FListeFormattersCreee = true;
  }
  if (FListeFormatters) {
    AListe = FListeFormatters;
    return;
  }
  TCustomInstanciateurBase::GetListeNetFormatterClass(AListe);
}

void TCustomInstanciateurBaseNebrix::GetListePatcheurs(TNetBase* ABase,
                                                       IPtr<IListePatcheursNetBase>& AListe) {
  // Cleared first, so a caller passing a pointer already in use gets null, not its old list, when
  // patchers are off.
  AListe = nullptr;
  if (!AvecPatcheurs()) return;
  // Built anew at each call, since the file version it carries depends on the base being read.
  AListe = Nouveau<TListePatcheursNetBaseNebrix>(ABase->GetBaseXi(), ABase->GetProduit(),
                                                 VersionFichierPourPatcheurs(ABase));
}

// Two hooks lead here for the same base, so both steps look for their own result before acting.
void TCustomInstanciateurBaseNebrix::InstancierDonneesSco(TNetBase* ABase) {
  auto* LSco = ABase ? dynamic_cast<TBaseXiSco*>(ABase->GetBaseXi()) : nullptr;
  // A null base or one whose in-memory base is not a school base ends here too.
  if (!LSco || dynamic_cast<TNetBaseSco*>(ABase)) return;
  // A base without a version has no stored data.
  if (!ABase->GetVersion().EstVide() && !ABase->GetNetDonneeParNom(TNetDonneeParametresBase::KNom))
    InstancierParametresBaseNebrix(ABase, LSco);
  TDictionnaireConvertisseurs* LConvertisseurs = ABase->GetConvertisseurs();
  // This one key stands for the whole batch: when it is present, none of the school's converters
  // is registered again.
  if (LConvertisseurs && !LConvertisseurs->ContainsKey(u"SuppressionArticlesVidesObsoletes"))
    InscrireConvertisseursPostLectureSco(*LConvertisseurs, LSco, ABase->GetProduit(),
                                         ABase->GetVersionFichier());
}

}  // namespace tessaron
