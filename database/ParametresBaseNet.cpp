// Stored parameter blocks, their datum "PARAMBASE" and the command "MP".
#include "database/ParametresBaseNet.h"

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/Ressources.h"

namespace tessaron {

void EcrireCanary(IFormatter* AFormatter) {
  AFormatter->EcrireCardinal(CCanaryParametresBase);
}

// The check works by position: if the fields before it were read one 32-bit value short, that
// value arrives here in the canary's place and the load stops, unless it happens to equal the
// canary.
void VerifierCanary(IFormatter* AFormatter) {
  uint32_t LValeur = 0;
  AFormatter->LireCardinal(LValeur);
  if (LValeur != CCanaryParametresBase)
    throw EExceptionLectureFichier(Nouveau<TErreur>(Charger(RS_CanaryParametresNonVerifie)));
}

// ---------------------------------------------------------------------------

TNetParametresBase::TNetParametresBase(TNetBase* ABase, TParametresBase* AParametres, UString ANom)
    : TObjetInterfacable(false), FNom(std::move(ANom)), FNetBase(ABase), FParametres(AParametres) {
  // A null base still links the set, with a null IBaseTrans; the cast also gives null for a base
  // that does not implement that interface. For a working copy FLie stays false and the set keeps
  // whatever persistence it already had.
  if (FParametres && !(FNetBase && FNetBase->AEtat(EtatsNetBase::CopieDeTravail))) {
    FParametres->SetPersistance(this);
    FParametres->SetBaseTrans(dynamic_cast<IBaseTrans*>(FNetBase));
    FLie = true;
  }
}

TNetParametresBase::~TNetParametresBase() {
  // The link is undone only while it is still this block's: a block built later on the same set
  // has replaced it, and clearing it here would cut off the newer one. The test dereferences
  // FParametres, so a linked set must outlive its block.
  if (FLie && FParametres->Persistance() == this) {
    FParametres->SetPersistance(nullptr);
    FParametres->SetBaseTrans(nullptr);
  }
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) {
  EcrireNom(AFormatter);
  EcrireChamps(AFormatter);
}

// Must mirror Ecrire. The name check comes first so that a block read at the wrong place raises
// before LireChamps, the hook of derived blocks, touches the set.
void TNetParametresBase::Lire(IFormatter* AFormatter) {
  LireNom(AFormatter);
  LireChamps(AFormatter);
}

void TNetParametresBase::EcrireNom(IFormatter* AFormatter) {
  AFormatter->EcrireString(FNom);
}

void TNetParametresBase::LireNom(IFormatter* AFormatter) {
  UString LNom;
  AFormatter->LireString(LNom);
  ComparerNom(LNom);
}

// Both sides are upper-cased, so a block named "Options" accepts "OPTIONS" from the stream,
// whereas GetParametre looks names up exactly and would not find it under that spelling.
void TNetParametresBase::ComparerNom(const UString& ANomLu) const {
  if (MajusculesLocale(ANomLu) != MajusculesLocale(FNom))
    throw EExceptionLectureFichier(Nouveau<TErreur>(Charger(RS_NomParametresBaseIncorrect)));
}

void TNetParametresBase::EnregistrerModification(int32_t ANumero,
                                                 const TypeTableauParametres& AParametres,
                                                 bool AForcer) {
  if (auto* LEnregistrement = dynamic_cast<IGestionNetModifParametreBase*>(FNetBase))
    LEnregistrement->EnregistrerModificationParametres(FNom, ANumero, AParametres, AForcer);
}

// More than a query: when the base does not broadcast and is in the Chargee state, the call also
// opens its working session. A base not yet in that state gets true without one.
bool TNetParametresBase::ModificationNonDiffusee() {
  if (!FNetBase) return true;
  if (FNetBase->GetDiffusionModifications()) return false;
  if (FNetBase->AEtat(EtatsNetBase::Chargee))
    if (auto LSession = FNetBase->GetSessionDeTravail()) LSession->DebuterSession();
  return true;
}

int32_t TNetParametresBase::RangBase() {
  return FNetBase ? FNetBase->GetRangBase() : 0;
}

UString TNetParametresBase::CheminBase() {
  return FNetBase ? FNetBase->GetNomFichier() : UString();
}

bool TNetParametresBase::BaseChargee() {
  return FNetBase && FNetBase->AEtat(EtatsNetBase::Chargee);
}

TDictionnaireConvertisseurs* TNetParametresBase::GetConvertisseurs() const {
  return FNetBase ? FNetBase->GetConvertisseurs() : nullptr;
}

// ---------------------------------------------------------------------------

void TDictionnaireNetParametresBase::AjouterNetParametresBase(
    TNetParametresBase* ANetParametresBase) {
  // LBloc takes ownership before anything can raise, so even a failed copy of the name frees the
  // block.
  std::unique_ptr<TNetParametresBase, TLiberer> LBloc(ANetParametresBase);
  if (!LBloc) return;
  const UString LNom = LBloc->GetNom();
  if (!FBlocs.emplace(LNom, std::move(LBloc)).second)
    throw EListError(Charger(RS_DoublonsNonAutorises));
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const UString& ANom) const {
  auto it = FBlocs.find(ANom);
  return it == FBlocs.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------------------

TNetDonneeParametresBase::TNetDonneeParametresBase(TObjetInterfacable* AOwner,
                                                   const TypeVersion& AVersion)
    : TCustomNetDonnee(AOwner, AVersion.Numeros.data(),
                       static_cast<int32_t>(AVersion.Numeros.size()), KNom) {}

void TNetDonneeParametresBase::Ajouter(TNetParametresBase* ANetParametresBase) {
  FDictionnaire.AjouterNetParametresBase(ANetParametresBase);
}

void TNetDonneeParametresBase::ExecuterCommande(TCommandeModification* ACommande,
                                                IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  auto* LCommande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!LCommande) return;
  TNetParametresBase* LBloc = FDictionnaire.GetParametre(LCommande->GetNomBloc());
  // A block can be registered without a set, so both pointers are tested. The result stays null
  // whether or not the change was applied, and the caller cannot tell the cases apart from it.
  if (LBloc && LBloc->GetParametres())
    LBloc->GetParametres()->RestaurerParametre(LCommande->GetNumero(), LCommande->GetParametres());
}

// ---------------------------------------------------------------------------

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TNetDonneeParametresBase* ADonnee, UString ANomBloc, int32_t ANumero,
    const TypeTableauParametres& AParametres)
    : TCommandeModification(ADonnee, {ACS_EcritureDansFichier, ACS_DiffusionClient}),
      FNomBloc(std::move(ANomBloc)),
      FNumero(ANumero) {
  // Null entries are dropped here, so the count and the loop of EcrireContenuCommande meet only
  // real parameters: an array of three with one null is stored with a count of 2.
  for (const auto& p : AParametres)
    if (p) AjouterParametre(p, p->GetNom());
}

IPtr<IMetaInfo> TCommandeModificationParametreBase::DeclarerAlias() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"),
                                         u"MP");
}

void TCommandeModificationParametreBase::AjouterParametre(const IPtr<ICustomParametre>& AParametre,
                                                          const UString& ANom) {
  // The dictionary comes first because it refuses a second parameter of the same name by raising;
  // FOrdre then does not receive it and the two stay in step.
  FDictionnaire.Ajouter(ANom, AParametre);
  FOrdre.push_back(AParametre);
}

void TCommandeModificationParametreBase::EcrireContenuCommande(
    IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TCommandeModification::EcrireContenuCommande(AFormatter, AFormat);
  AFormatter->EcrireString(FNomBloc);
  AFormatter->EcrireInteger(FNumero);
  AFormatter->EcrireInteger(static_cast<int32_t>(FOrdre.size()));
  for (const auto& p : FOrdre) {
    AFormatter->EcrireString(p->GetNom());
    AFormatter->EcrireObjet(p.get(), TFSElements::Instance());
  }
}

// Reads in the exact order of EcrireContenuCommande. Parameters are added to those already held,
// so the command must start empty: a name met twice raises in AjouterParametre.
void TCommandeModificationParametreBase::LireContenuCommande(IFormatter* AFormatter,
                                                             TCustomFormatSerialisation* AFormat) {
  TCommandeModification::LireContenuCommande(AFormatter, AFormat);
  AFormatter->LireString(FNomBloc);
  AFormatter->LireInteger(FNumero);
  int32_t LNombre = 0;
  AFormatter->LireInteger(LNombre);
  if (LNombre < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  // Every parameter takes bytes of the stream: a count beyond them ends in a
  // short read, nothing being allocated ahead.
  for (int32_t i = 0; i < LNombre; ++i) {
    UString LNom;
    AFormatter->LireString(LNom);
    auto LParametre =
        Supports<ICustomParametre>(AFormatter->LireInterface(TFSElements::Instance()));
    if (!LParametre) throw EReadError(Charger(RS_ErreurLectureFlux));
    // The stored name is put on the object too, so that writing the command again, which takes
    // GetNom, gives the name used as dictionary key.
    LParametre->SetNom(LNom);
    AjouterParametre(LParametre, LNom);
  }
}

TS_DECLARER_COMMANDE_MODIFICATION(TCommandeModificationParametreBase);

}  // namespace tessaron
