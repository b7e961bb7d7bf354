// The list of the open bases, its subscriber and the current base rank.
#include "school/base/ListeNetBases.h"

#include <utility>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_ListeNetBasesRangInvalide, u"Rang de base invalide (%d)");
TS_RESOURCESTRING(RS_ListeNetBasesRangOccupe, u"Une base existe déjà au rang %d");
TS_RESOURCESTRING(RS_ListeNetBasesInstanciation,
                  u"L'instanciateur n'a pas créé la base du rang %d");

struct TRangsBaseCourante {
  int32_t Courant = 0;
  std::vector<int32_t> Pile;
};

TRangsBaseCourante& RangsBaseCourante() {
  static TRangsBaseCourante LRangs;
  return LRangs;
}

}  // namespace

TListeNetBases::TListeNetBases(IPtr<IInstanciateurBase> AInstanciateur)
    : TObjetInterfacableExtensible(true),
      FInstanciateur(std::move(AInstanciateur)),
      FEvenements(
          Nouveau<TObjInvocateurMultiplePtrMethode<TypeEvenementListeBase, int32_t, TNetBase*>>()) {
}

TListeNetBases::~TListeNetBases() {
  Vider();
}

TListeNetBases::TCouple* TListeNetBases::Couple(int32_t ARang) {
  if (ARang < 0 || static_cast<size_t>(ARang) >= FCouples.size()) return nullptr;
  TCouple& c = FCouples[static_cast<size_t>(ARang)];
  return c.NetBase ? &c : nullptr;
}

TNetBase* TListeNetBases::CreerBase(int32_t ARang, IInstanciateurBase* AInstanciateur) {
  if (ARang < 0) throw EInvalidOperation(Format(RS_ListeNetBasesRangInvalide, {ARang}));
  if (Couple(ARang)) throw EInvalidOperation(Format(RS_ListeNetBasesRangOccupe, {ARang}));
  IInstanciateurBase* LInstanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.get();
  if (!LInstanciateur) throw EInvalidOperation(Format(RS_ListeNetBasesInstanciation, {ARang}));
  TCouple LCouple;
  LInstanciateur->Instancier(static_cast<uint32_t>(ARang), LCouple.BaseXi, LCouple.NetBase);
  if (!LCouple.NetBase) {
    if (LCouple.BaseXi) LCouple.BaseXi->Detruire();
    throw EInvalidOperation(Format(RS_ListeNetBasesInstanciation, {ARang}));
  }
  if (LCouple.NetBase->GetBaseXi() != LCouple.BaseXi) LCouple.NetBase->SetBaseXi(LCouple.BaseXi);
  if (FCouples.size() <= static_cast<size_t>(ARang))
    FCouples.resize(static_cast<size_t>(ARang) + 1);
  TNetBase* LNetBase = LCouple.NetBase.get();
  FCouples[static_cast<size_t>(ARang)] = std::move(LCouple);
  FEvenements->GetInvocateur()(ELB_AjoutCreation, ARang, LNetBase);
  return LNetBase;
}

TNetBase* TListeNetBases::GetNetBase(int32_t ARang) {
  TCouple* c = Couple(ARang);
  return c ? c->NetBase.get() : nullptr;
}

TBaseXi* TListeNetBases::GetBaseXi(int32_t ARang) {
  TCouple* c = Couple(ARang);
  return c ? c->BaseXi : nullptr;
}

void TListeNetBases::SupprimerBase(int32_t ARang) {
  TCouple* c = Couple(ARang);
  if (!c) return;
  FEvenements->GetInvocateur()(ELB_Suppression, ARang, c->NetBase.get());
  // A subscriber may have removed the rank meanwhile.
  c = Couple(ARang);
  if (!c) return;
  TCouple LCouple = std::move(*c);
  *c = TCouple();
  LCouple.NetBase = nullptr;
  if (LCouple.BaseXi) LCouple.BaseXi->Detruire();
}

int32_t TListeNetBases::RangDeNetBase(TNetBase* ANetBase) {
  if (!ANetBase) return -1;
  for (size_t i = 0; i < FCouples.size(); ++i)
    if (FCouples[i].NetBase.get() == ANetBase) return static_cast<int32_t>(i);
  return -1;
}

bool TListeNetBases::BaseChargee(int32_t ARang) {
  TNetBase* b = GetNetBase(ARang);
  return b && b->EstChargee();
}

bool TListeNetBases::SessionDeTravailOuverte(int32_t ARang) {
  TNetBase* b = GetNetBase(ARang);
  return b && b->EstModifiee();
}

UString TListeNetBases::NomCompletFichierBase(int32_t ARang) {
  TNetBase* b = GetNetBase(ARang);
  return b ? b->GetChemin() : UString();
}

int32_t TListeNetBases::PremierRangLibre(int32_t ARangExclu) {
  int32_t r = 0;
  while (r == ARangExclu || Couple(r)) ++r;
  return r;
}

void TListeNetBases::Vider() {
  for (size_t i = FCouples.size(); i > 0; --i) SupprimerBase(static_cast<int32_t>(i - 1));
  FCouples.clear();
}

// --- The subscriber.

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(IPtr<IListeNetBasesEtendue> AListe,
                                                               int32_t ARangBase,
                                                               TEvenementListeNetBase AFctListe,
                                                               TEvenementNetBase AFctBase)
    : FListe(std::move(AListe)), FRangBase(ARangBase), FFctListe(AFctListe), FFctBase(AFctBase) {
  if (!FListe) return;
  FListe->GetEvenements()->Abonner(
      TEvenementListeNetBase::De<&TAbonneurEvenementListeNetBase::SurEvenementListe>(this));
  if (FRangBase >= 0) {
    SuivreBase(FListe->GetNetBase(FRangBase), true);
  } else {
    for (int32_t r = 0; r < FListe->NombreRangs(); ++r) SuivreBase(FListe->GetNetBase(r), true);
  }
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase() {
  if (!FListe) return;
  FListe->GetEvenements()->Desabonner(
      TEvenementListeNetBase::De<&TAbonneurEvenementListeNetBase::SurEvenementListe>(this));
  if (FRangBase >= 0) {
    SuivreBase(FListe->GetNetBase(FRangBase), false);
  } else {
    for (int32_t r = 0; r < FListe->NombreRangs(); ++r) SuivreBase(FListe->GetNetBase(r), false);
  }
}

void TAbonneurEvenementListeNetBase::SuivreBase(TNetBase* ANetBase, bool ASuivre) {
  if (!ANetBase || !FFctBase) return;
  auto LInvocateur =
      ANetBase->GetGestionnaireInvocateurs()->GetInvocateurMultipleType<TEvenementNetBase>();
  if (ASuivre)
    LInvocateur->Abonner(FFctBase);
  else
    LInvocateur->Desabonner(FFctBase);
}

void TAbonneurEvenementListeNetBase::SurEvenementListe(TypeEvenementListeBase AEvenement,
                                                       int32_t ARang, TNetBase* ANetBase) {
  if (FRangBase != -1 && FRangBase != ARang) return;
  if (FFctListe) FFctListe(AEvenement, ARang, ANetBase);
  SuivreBase(ANetBase, AEvenement != ELB_Suppression);
}

// --- Through the service locator.

IPtr<IListeNetBasesEtendue> ExtensionListeNetBases() {
  return Supports<IListeNetBasesEtendue>(
      TSingletonDictionnaireExtensions::GetExtension(IListeNetBases::IID));
}

TNetBase* NetBaseDeRang(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l ? l->GetNetBase(ARang) : nullptr;
}

TNetBase* NetBaseCourante() {
  return NetBaseDeRang(GetRangBaseCourante());
}

bool BaseDeRangExiste(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l && l->BaseExiste(ARang);
}

bool BaseDeRangChargee(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l && l->BaseChargee(ARang);
}

UString NomCompletFichierBaseDeRang(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l ? l->NomCompletFichierBase(ARang) : UString();
}

int32_t GetRangBaseCourante() {
  return RangsBaseCourante().Courant;
}

void SetRangBaseCourante(int32_t ARang) {
  RangsBaseCourante().Courant = ARang;
}

void EmpilerRangBaseCourante() {
  RangsBaseCourante().Pile.push_back(RangsBaseCourante().Courant);
}

void DepilerRangBaseCourante() {
  auto& r = RangsBaseCourante();
  if (r.Pile.empty()) return;
  r.Courant = r.Pile.back();
  r.Pile.pop_back();
}

}  // namespace tessaron
