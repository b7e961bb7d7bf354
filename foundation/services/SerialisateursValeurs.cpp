// The serialisers of single values: raw bytes, texts, interface and object
// references, records.
#include "foundation/services/SerialisateursValeurs.h"

#include <algorithm>
#include <cstring>

#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/ConteneursParametres.h"
#include "foundation/services/ConversionsOctets32.h"
#include "foundation/services/Ressources.h"
#include "foundation/services/SerialisateurParametreOutils.h"

namespace tessaron {

using outils_serialisateurs::DepuisOctets32;
using outils_serialisateurs::EstSimple;
using outils_serialisateurs::Objet;
using outils_serialisateurs::TailleLue;
using outils_serialisateurs::TConteneurParametreOctets;
using outils_serialisateurs::TConteneurParametreRecord;
using outils_serialisateurs::TConteneurParametreValeur;
using outils_serialisateurs::TTampon;
using outils_serialisateurs::VersOctets32;

namespace {

// The reference held by an interface or object value.
IInterface* Reference(const TInfoType* AType, const void* AValeur) {
  return AType->Operations.LireReference(AValeur);
}

void Reinitialiser(const TInfoType* AType, void* AValeur) {
  AType->Operations.Detruire(AValeur);
  AType->Operations.Construire(AValeur);
}

}  // namespace

// ---------------------------------------------------------------------------
// Raw

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t ATaille, const TInfoType* AType)
    : FTaille(ATaille) {
  if (AType) LierTypeLocal(AType);
}

void TSerialisateurParametreRaw::LierTypeLocal(const TInfoType* AType) {
  if (!AType || !EstSimple(AType) || AType->Taille32 != static_cast<uint32_t>(FTaille) ||
      !AType->Operations.Construire || !AType->Operations.Copier)
    ErreurType(AType);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(const UString& ANom) {
  if (!FType) return new TConteneurParametreOctets(ANom, FTaille);
  return new TConteneurParametreValeur(ANom, FType);
}

void TSerialisateurParametreRaw::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  if (APtrSrc == APtrDst) return;
  if (FType)
    FType->Operations.Copier(APtrSrc, APtrDst);
  else
    std::memmove(APtrDst, APtrSrc, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* APtrValeur, bool) {
  if (FType)
    Reinitialiser(FType, APtrValeur);
  else
    std::memset(APtrValeur, 0, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                        IFormatter* AFormateur, bool) {
  if (!FType) {
    AFormateur->EcrireOctets(AConteneur->FAdresseValeur, FTaille);
    return;
  }
  TTampon LOctets(FTaille);
  VersOctets32(AConteneur->FAdresseValeur, FType, LOctets.Donnees());
  AFormateur->EcrireOctets(LOctets.Donnees(), FTaille);
}

void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                        IFormatter* AFormateur, bool) {
  if (!FType) {
    AFormateur->LireOctets(AConteneur->FAdresseValeur, FTaille);
    return;
  }
  TTampon LOctets(FTaille);
  if (AFormateur->LireOctets(LOctets.Donnees(), FTaille) == -1) return;
  DepuisOctets32(LOctets.Donnees(), FType, AConteneur->FAdresseValeur);
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  AFormateur->EcrireInteger(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  FTaille = TailleLue(AFormateur);
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter* AFormateur,
                                                     TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"Taille", [&] { AFormateur->EcrireInteger(FTaille); });
}

// ---------------------------------------------------------------------------
// String, WideString

void TSerialisateurParametreString::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType != InfoType<UString>()) ErreurType(AType);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(const UString& ANom) {
  return new TConteneurParametreValeur(ANom, InfoType<UString>());
}

void TSerialisateurParametreString::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  *static_cast<UString*>(APtrDst) = *static_cast<const UString*>(APtrSrc);
}

void TSerialisateurParametreString::ReinitialiserMemoire(void* APtrValeur, bool) {
  static_cast<UString*>(APtrValeur)->clear();
}

void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool) {
  AFormateur->EcrireString(*static_cast<const UString*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool) {
  AFormateur->LireString(*static_cast<UString*>(AConteneur->FAdresseValeur));
}

// ---------------------------------------------------------------------------
// Interface

const TInfoType* TSerialisateurParametreInterface::TypeValeur() const {
  return FType ? FType : InfoType<IPtr<IInterface>>();
}

void TSerialisateurParametreInterface::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType->Genre != tkInterface || !AType->Operations.LireReference) ErreurType(AType);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreInterface::CreerConteneur(const UString& ANom) {
  return new TConteneurParametreValeur(ANom, TypeValeur());
}

void TSerialisateurParametreInterface::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  TypeValeur()->Operations.Copier(APtrSrc, APtrDst);
}

void TSerialisateurParametreInterface::ReinitialiserMemoire(void* APtrValeur, bool) {
  Reinitialiser(TypeValeur(), APtrValeur);
}

void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur,
                                                              bool ASurPlace) {
  IInterface* LObjet = Reference(TypeValeur(), AConteneur->FAdresseValeur);
  if (!ASurPlace) {
    AFormateur->EcrireObjet(LObjet, TFSTout::Instance());
    return;
  }
  if (LObjet) TFSTout::Instance()->Serialiser(LObjet, AFormateur);
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur,
                                                              bool ASurPlace) {
  const TInfoType* LType = TypeValeur();
  if (ASurPlace) {
    if (IInterface* LObjet = Reference(LType, AConteneur->FAdresseValeur))
      TFSTout::Instance()->Deserialiser(LObjet, AFormateur);
    return;
  }
  IPtr<IInterface> LObjet = AFormateur->LireInterface(TFSTout::Instance());
  if (LObjet) {
    // The reference the query takes is given back through the object's
    // IInterface: every object counts all its interfaces on one count.
    void* LInterface = nullptr;
    bool LSupporte = LObjet->QueryInterface(FGuid, &LInterface) == S_OK;
    if (LSupporte) LObjet->_Release();
    if (!LSupporte ||
        !LType->Operations.EcrireReference(AConteneur->FAdresseValeur, LObjet.get())) {
      SignalerAnomalie(Format(RS_InterfaceAbsenteConservee, {AConteneur->FNom, FGuid.VersTexte()}));
      return;
    }
    return;
  }
  LType->Operations.EcrireReference(AConteneur->FAdresseValeur, nullptr);
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur,
                                                  TCustomFormatSerialisation*) {
  AFormateur->EcrireGuid(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur,
                                                    TCustomFormatSerialisation*) {
  AFormateur->LireGuid(FGuid);
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter* AFormateur,
                                                           TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"Guid", [&] { AFormateur->EcrireGuid(FGuid); });
}

// ---------------------------------------------------------------------------
// Object

const TInfoType* TSerialisateurParametreObject::TypeValeur() const {
  return FType ? FType : InfoType<TObjetInterfacable*>();
}

void TSerialisateurParametreObject::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType->Genre != tkClass || !AType->Operations.LireReference) ErreurType(AType);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(const UString& ANom) {
  return new TConteneurParametreValeur(ANom, TypeValeur());
}

void TSerialisateurParametreObject::CopierMemoire(const void* APtrSrc, void* APtrDst,
                                                  bool ALibererDst) {
  const TInfoType* LType = TypeValeur();
  IInterface* LAncien = Reference(LType, APtrDst);
  IInterface* LNouveau = Reference(LType, APtrSrc);
  LType->Operations.Copier(APtrSrc, APtrDst);
  if (ALibererDst && LAncien && LAncien != LNouveau) LibererObjet(LAncien);
}

void TSerialisateurParametreObject::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
  const TInfoType* LType = TypeValeur();
  IInterface* LAncien = Reference(LType, APtrValeur);
  Reinitialiser(LType, APtrValeur);
  if (ALibererValeur) LibererObjet(LAncien);
}

void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool ASurPlace) {
  IInterface* LObjet = Reference(TypeValeur(), AConteneur->FAdresseValeur);
  if (ASurPlace)
    SerialiserObjet(TFSTout::Instance(), LObjet, AFormateur);
  else
    AFormateur->EcrireObjetClasse(LObjet, TFSTout::Instance());
}

void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool ASurPlace) {
  const TInfoType* LType = TypeValeur();
  if (ASurPlace) {
    DeserialiserObjet(TFSTout::Instance(), Reference(LType, AConteneur->FAdresseValeur),
                      AFormateur);
    return;
  }
  IInterface* LObjet = AFormateur->LireObjet(TFSTout::Instance());
  if (!LType->Operations.EcrireReference(AConteneur->FAdresseValeur, LObjet)) {
    LibererObjet(LObjet);
    SignalerAnomalie(Format(RS_ObjetAbsentConserve, {AConteneur->FNom, LType->Nom}));
  }
}

// ---------------------------------------------------------------------------
// Record

void TSerialisateurParametreRecord::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType->Genre != tkRecord || AType->Taille32 != static_cast<uint32_t>(FTaille) ||
      !AType->Operations.Construire)
    ErreurType(AType);
  // The fields described are the record's, in its order.
  if (FInfoChamps.Nombre() > static_cast<int32_t>(AType->Champs.size())) ErreurType(AType);
  for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
    const TInfoChampType& c = AType->Champs[static_cast<size_t>(i)];
    if (FInfoChamps[i]->FOffset != static_cast<int32_t>(c.Offset32)) ErreurType(AType);
  }
  for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
    const TInfoChampType& c = AType->Champs[static_cast<size_t>(i)];
    FInfoChamps[i]->FOffsetLocal = c.OffsetCpp;
    FInfoChamps[i]->LierTypeLocal(c.Type);
  }
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(const UString& ANom) {
  auto* LConteneur = new TConteneurParametreRecord(ANom, TypeRequis());
  try {
    for (auto* i : FInfoChamps.FInfoParametres)
      LConteneur->FChamps.push_back(i->CreerConteneurEx());
  } catch (...) {
    DetruireConteneur(LConteneur, false);
    throw;
  }
  return LConteneur;
}

void TSerialisateurParametreRecord::DetruireConteneur(TConteneurParametre* AConteneur,
                                                      bool ALibererValeur) {
  if (!AConteneur) return;
  auto* LConteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (size_t i = 0; i < LConteneur->FChamps.size(); ++i)
    FInfoChamps[static_cast<int32_t>(i)]->DetruireConteneurEx(LConteneur->FChamps[i], false);
  LConteneur->FChamps.clear();
  TSerialisateurParametre::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurParametreRecord::CopierMemoire(const void* APtrSrc, void* APtrDst,
                                                  bool ALibererDst) {
  TypeRequis();
  for (auto* i : FInfoChamps.FInfoParametres)
    i->CopierMemoireEx(i->GetAdresseValeurDansRecord(const_cast<void*>(APtrSrc)),
                       i->GetAdresseValeurDansRecord(APtrDst), ALibererDst);
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
  TypeRequis();
  for (auto* i : FInfoChamps.FInfoParametres)
    i->ReinitialiserMemoireEx(i->GetAdresseValeurDansRecord(APtrValeur), ALibererValeur);
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                                                TConteneurParametre* AConteneur) {
  auto* LConteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (size_t k = 0; k < LConteneur->FChamps.size(); ++k)
    FInfoChamps[static_cast<int32_t>(k)]->LireAutresParametresSurPileEx(ACadre,
                                                                        LConteneur->FChamps[k]);
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool ASurPlace) {
  auto* LConteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (size_t k = 0; k < LConteneur->FChamps.size(); ++k) {
    auto* i = FInfoChamps[static_cast<int32_t>(k)];
    TConteneurParametre* LChamp = LConteneur->FChamps[k];
    i->CopierMemoireEx(i->GetAdresseValeurDansRecord(AConteneur->FAdresseValeur),
                       LChamp->FAdresseValeur, false);
    i->ConteneurVersFormateurEx(LChamp, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool ASurPlace) {
  auto* LConteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (size_t k = 0; k < LConteneur->FChamps.size(); ++k) {
    auto* i = FInfoChamps[static_cast<int32_t>(k)];
    TConteneurParametre* LChamp = LConteneur->FChamps[k];
    i->FormateurVersConteneurEx(LChamp, AFormateur, ASurPlace);
    i->CopierMemoireEx(LChamp->FAdresseValeur,
                       i->GetAdresseValeurDansRecord(AConteneur->FAdresseValeur), false);
  }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur,
                                               TCustomFormatSerialisation* AFormat) {
  AFormateur->EcrireInteger(FTaille);
  FInfoChamps.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur,
                                                 TCustomFormatSerialisation* AFormat) {
  FTaille = TailleLue(AFormateur);
  FInfoChamps.Deserialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::SerialiserTailleMemoire(IFormatter* AFormateur,
                                                            TCustomFormatSerialisation*) {
  AFormateur->EcrireInteger(FTaille);
}

void TSerialisateurParametreRecord::DeserialiserTailleMemoire(IFormatter* AFormateur,
                                                              TCustomFormatSerialisation*) {
  FTaille = TailleLue(AFormateur);
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter* AFormateur,
                                                        TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"Taille", [&] { AFormateur->EcrireInteger(FTaille); });
  EcrireElement(AFormateur, u"InfoChamps",
                [&] { FInfoChamps.SerialiserPourTrace(AFormateur, AFormat); });
}

void TSerialisateurParametreRecord::GetListeInfoParametreDeNom(
    const UString& ANom, TypeListeInfoParametresServiceInvocable& AListe) {
  FInfoChamps.GetListeInfoParametreDeNom(ANom, AListe);
}

int64_t TSerialisateurParametreRecord::TailleMinimaleSurFlux() const {
  int64_t LTotal = 0;
  for (auto* i : FInfoChamps.FInfoParametres)
    if (auto* s = Objet(i->FSerialisateur))
      LTotal = std::min<int64_t>(LTotal + s->TailleMinimaleSurFlux(), int64_t(1) << 40);
  return LTotal;
}

TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreRaw);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreString);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreWideString);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreInterface);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreObject);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreRecord);

}  // namespace tessaron
