// Parameter descriptions, their lists and the parameter serialisers.
#include "foundation/services/SerialisateurParametre.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>

#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {

static_assert(std::endian::native == std::endian::little,
              "values are converted to their original little-endian bytes by copy");

namespace {


// A count read from a stream must be plausible before anything is allocated:
// not negative, its values not above four times the stream's size, and not
// more elements (of at least one byte each) than the stream still holds.
void VerifierCompte(IFormatter* AFormateur, int64_t ANombre, int64_t ATailleMemoire,
                    int64_t ATailleMinimale) {
  TStream* LFlux = AFormateur->GetFlux();
  int64_t LMinimale = std::clamp<int64_t>(ATailleMinimale, 1, int64_t(1) << 30);
  if (ANombre < 0 || ANombre * std::max<int64_t>(ATailleMemoire, 0) > 4 * LFlux->GetSize() ||
      ANombre * LMinimale > LFlux->Restant())
    throw EReadError(Charger(RS_ErreurLectureFlux));
}

// A size read from a stream (of a value, or a count of elements in place).
int32_t TailleLue(IFormatter* AFormateur) {
  int32_t LTaille = 0;
  if (AFormateur->LireInteger(LTaille) == -1) return 0;
  if (LTaille < 0 || LTaille > KTailleMaxTrame) throw EReadError(Charger(RS_ErreurLectureFlux));
  return LTaille;
}

// Values of types known by their description, in this program's memory;
// small ones inside the object, without allocation.
class TStockageValeurs {
 public:
  TStockageValeurs() = default;
  // ADeplacable: always allocated, so that the values can move to another stock.
  TStockageValeurs(const TInfoType* AType, size_t ANombre, bool ADeplacable = false) : FType(AType) {
    if (!AType->Operations.Construire)
      throw EInvalidCast(Format(RS_TypeIncompatibleSerialisateur, {AType->Nom, u"?"}));
    if (ANombre == 0) return;
    const size_t LTaille = AType->TailleCpp * ANombre;
    FMemoire = LTaille <= sizeof FInterne && !ADeplacable ? FInterne
                                                          : static_cast<unsigned char*>(::operator new(LTaille));
    for (; FConstruits < ANombre; ++FConstruits) AType->Operations.Construire(Element(FConstruits));
  }
  ~TStockageValeurs() { Liberer(); }
  TStockageValeurs(const TStockageValeurs&) = delete;
  TStockageValeurs& operator=(const TStockageValeurs&) = delete;
  // Takes the values of a stock made movable.
  TStockageValeurs& operator=(TStockageValeurs&& AAutre) noexcept {
    // Values held inside an object cannot move with it.
    assert(AAutre.FMemoire != AAutre.FInterne);
    Liberer();
    FType = AAutre.FType;
    FConstruits = std::exchange(AAutre.FConstruits, 0);
    FMemoire = std::exchange(AAutre.FMemoire, nullptr);
    return *this;
  }
  void* Element(size_t AIndice) const { return FMemoire + AIndice * FType->TailleCpp; }
  void* Adresse() const { return FMemoire; }

 private:
  void Liberer() {
    for (size_t k = FConstruits; k > 0; --k) FType->Operations.Detruire(Element(k - 1));
    if (FMemoire != FInterne) ::operator delete(FMemoire);
    FMemoire = nullptr;
    FConstruits = 0;
  }
  const TInfoType* FType = nullptr;
  size_t FConstruits = 0;
  unsigned char* FMemoire = nullptr;
  alignas(16) unsigned char FInterne[48];
};

// One value of a described type.
class TConteneurParametreValeur : public TConteneurParametre {
 public:
  TConteneurParametreValeur(UString ANom, const TInfoType* AType)
      : TConteneurParametre(std::move(ANom)), FStockage(AType, 1) {
    FAdresseValeur = FStockage.Element(0);
  }

 private:
  TStockageValeurs FStockage;
};

// FTaille bytes of an unbound raw value.
class TConteneurParametreOctets : public TConteneurParametre {
 public:
  TConteneurParametreOctets(UString ANom, int32_t ATaille)
      : TConteneurParametre(std::move(ANom)), FValeur(static_cast<size_t>(ATaille)) {
    FAdresseValeur = FValeur.data();
  }

 private:
  std::vector<uint8_t> FValeur;
};

// A record and one holder per field.
class TConteneurParametreRecord : public TConteneurParametreValeur {
 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
  std::vector<TConteneurParametre*> FChamps;
};

// An array's holder keeps the holder of one element.
class TConteneurParametreTableau : public TConteneurParametre {
 public:
  using TConteneurParametre::TConteneurParametre;
  TConteneurParametre* FConteneurElement = nullptr;
};

// A dynamic or fixed-size array of a described type.
class TConteneurParametreTableauValeur : public TConteneurParametreTableau {
 public:
  TConteneurParametreTableauValeur(UString ANom, const TInfoType* AType)
      : TConteneurParametreTableau(std::move(ANom)), FStockage(AType, 1) {
    FAdresseValeur = FStockage.Element(0);
  }

 private:
  TStockageValeurs FStockage;
};

// An open array: its value and the elements it read.
class TConteneurParametreTableauOuvert : public TConteneurParametreTableau {
 public:
  explicit TConteneurParametreTableauOuvert(UString ANom) : TConteneurParametreTableau(std::move(ANom)) {
    FAdresseValeur = &FValeur;
  }
  TypeTableauOuvert FValeur;
  TStockageValeurs FElements;
};

// --- Conversions of plain values to and from their original 32-bit bytes.

bool EstSimple(const TInfoType* AType) {
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkFloat:
    case tkInt64:
    case tkSet:
      return true;
    case tkRecord:
      return std::all_of(AType->Champs.begin(), AType->Champs.end(),
                         [](const TInfoChampType& c) { return EstSimple(c.Type); });
    case tkArray:
      return AType->TypeElement && EstSimple(AType->TypeElement);
    default:
      return false;
  }
}

// Writes the Taille32 bytes of the value into AOctets (zeroed by the caller).
void VersOctets32(const void* AValeur, const TInfoType* AType, uint8_t* AOctets) {
  const auto* p = static_cast<const char*>(AValeur);
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkInt64: {
      auto v = static_cast<uint64_t>(AType->LireOrdinal(AValeur));
      for (uint32_t k = 0; k < AType->Taille32 && k < 8; ++k) AOctets[k] = static_cast<uint8_t>(v >> (8 * k));
      return;
    }
    case tkFloat:
      // Single, double, comp, currency: as they stand; extended: the 10 bytes
      // of the x87 format, which this platform's long double begins with.
      static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended reals expected");
      std::memcpy(AOctets, p, std::min<size_t>(AType->Taille32, AType->TailleCpp));
      return;
    case tkSet:
      std::memcpy(AOctets, p, static_cast<size_t>(AType->Max / 8 - AType->Min / 8 + 1));
      return;
    case tkRecord:
      for (const auto& c : AType->Champs) VersOctets32(p + c.OffsetCpp, c.Type, AOctets + c.Offset32);
      return;
    case tkArray:
      for (size_t k = 0; k < AType->NombreElements; ++k)
        VersOctets32(p + k * AType->TypeElement->TailleCpp, AType->TypeElement,
                     AOctets + k * AType->TypeElement->Taille32);
      return;
    default:
      return;
  }
}

// Reads the value from its Taille32 bytes. An enumeration ordinal outside
// its type raises ERangeError (it could not be held).
void DepuisOctets32(const uint8_t* AOctets, const TInfoType* AType, void* AValeur) {
  auto* p = static_cast<char*>(AValeur);
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkInt64: {
      uint64_t v = 0;
      const uint32_t n = std::min<uint32_t>(AType->Taille32, 8);
      for (uint32_t k = 0; k < n; ++k) v |= uint64_t(AOctets[k]) << (8 * k);
      auto LOrdinal = static_cast<int64_t>(v);
      if (n < 8 && (AType->Ordinal == otSByte || AType->Ordinal == otSWord || AType->Ordinal == otSLong) &&
          (v >> (8 * n - 1)) & 1)
        LOrdinal = static_cast<int64_t>(v | (~uint64_t(0) << (8 * n)));
      if (AType == InfoType<bool>()) {
        *static_cast<bool*>(AValeur) = v != 0;
        return;
      }
      if (AType->Genre == tkEnumeration && (LOrdinal < AType->Min || LOrdinal > AType->Max))
        throw ERangeError(Charger(RS_ErreurLectureFlux));
      AType->EcrireOrdinal(AValeur, LOrdinal);
      return;
    }
    case tkFloat:
      std::memcpy(p, AOctets, std::min<size_t>(AType->Taille32, AType->TailleCpp));
      return;
    case tkSet:
      std::memcpy(p, AOctets, static_cast<size_t>(AType->Max / 8 - AType->Min / 8 + 1));
      return;
    case tkRecord:
      for (const auto& c : AType->Champs) DepuisOctets32(AOctets + c.Offset32, c.Type, p + c.OffsetCpp);
      return;
    case tkArray:
      for (size_t k = 0; k < AType->NombreElements; ++k)
        DepuisOctets32(AOctets + k * AType->TypeElement->Taille32, AType->TypeElement,
                       p + k * AType->TypeElement->TailleCpp);
      return;
    default:
      return;
  }
}

// A small buffer of n bytes, zeroed.
class TTampon {
 public:
  explicit TTampon(int32_t ATaille) {
    if (ATaille > static_cast<int32_t>(sizeof FPetit)) FGrand.resize(static_cast<size_t>(ATaille));
    std::memset(Donnees(), 0, static_cast<size_t>(ATaille));
  }
  uint8_t* Donnees() { return FGrand.empty() ? FPetit : FGrand.data(); }

 private:
  uint8_t FPetit[32];
  std::vector<uint8_t> FGrand;
};

TSerialisateurParametre* Objet(const IPtr<ISerialisateurParametre>& ASerialisateur) {
  return dynamic_cast<TSerialisateurParametre*>(ASerialisateur.get());
}

bool MemeNom(const UString& a, const UString& b) { return MajusculesLocale(a) == MajusculesLocale(b); }

// The reference held by an interface or object value.
IInterface* Reference(const TInfoType* AType, const void* AValeur) {
  return AType->Operations.LireReference(AValeur);
}

void Reinitialiser(const TInfoType* AType, void* AValeur) {
  AType->Operations.Detruire(AValeur);
  AType->Operations.Construire(AValeur);
}

}  // namespace

void LibererObjet(IInterface* AObjet) {
  if (!AObjet) return;
  if (auto* o = dynamic_cast<TObjetInterfacable*>(AObjet)) {
    o->Detruire();
    return;
  }
  if (auto* s = dynamic_cast<TObjetSansComptage*>(AObjet); s && !s->EstCompte()) delete s;
}

// ---------------------------------------------------------------------------
// Lists of descriptions

TypeListeInfoParametresServiceInvocable& TypeListeInfoParametresServiceInvocable::operator=(
    const TypeListeInfoParametresServiceInvocable& AAutre) {
  if (this == &AAutre) return *this;
  Vider();
  FInfoParametres = AAutre.FInfoParametres;
  FProprietaireInfoParametres = false;
  return *this;
}

TypeListeInfoParametresServiceInvocable::TypeListeInfoParametresServiceInvocable(
    TypeListeInfoParametresServiceInvocable&& AAutre) noexcept
    : FInfoParametres(std::move(AAutre.FInfoParametres)),
      FProprietaireInfoParametres(std::exchange(AAutre.FProprietaireInfoParametres, false)) {
  AAutre.FInfoParametres.clear();
}

TypeListeInfoParametresServiceInvocable& TypeListeInfoParametresServiceInvocable::operator=(
    TypeListeInfoParametresServiceInvocable&& AAutre) noexcept {
  if (this == &AAutre) return *this;
  Vider();
  FInfoParametres = std::move(AAutre.FInfoParametres);
  AAutre.FInfoParametres.clear();
  FProprietaireInfoParametres = std::exchange(AAutre.FProprietaireInfoParametres, false);
  return *this;
}

int32_t TypeListeInfoParametresServiceInvocable::CreerInfoParametres(int32_t ANombre) {
  auto LPremier = Nombre();
  for (int32_t i = 0; i < ANombre; ++i) FInfoParametres.push_back(new TInfoParametreServiceInvocable);
  return LPremier;
}

void TypeListeInfoParametresServiceInvocable::AjouterInfoParametre(TInfoParametreServiceInvocable* AInfo) {
  FInfoParametres.push_back(AInfo);
}

void TypeListeInfoParametresServiceInvocable::Vider() {
  if (FProprietaireInfoParametres)
    for (auto* i : FInfoParametres) delete i;
  FInfoParametres.clear();
}

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                         TCustomFormatSerialisation* AFormat) const {
  AFormateur->EcrireInteger(Nombre());
  for (auto* i : FInfoParametres) i->Serialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                           TCustomFormatSerialisation* AFormat) {
  int32_t LNombre = 0;
  if (AFormateur->LireInteger(LNombre) == -1) LNombre = 0;
  VerifierCompte(AFormateur, LNombre, 0, 1);
  Vider();
  FProprietaireInfoParametres = true;
  CreerInfoParametres(LNombre);
  for (auto* i : FInfoParametres) i->Deserialiser(AFormateur, AFormat);
}

void TypeListeInfoParametresServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                                  TCustomFormatSerialisation* AFormat) const {
  for (auto* i : FInfoParametres)
    EcrireElement(AFormateur, u"Parametre", [&] { i->SerialiserPourTrace(AFormateur, AFormat); });
}

void TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
    const UString& ANom, TypeListeInfoParametresServiceInvocable& AListe) const {
  auto LPoint = ANom.find(u'.');
  UString LTete = ANom.substr(0, LPoint);
  AListe.Vider();
  auto it = std::find_if(FInfoParametres.begin(), FInfoParametres.end(),
                         [&](TInfoParametreServiceInvocable* i) { return MemeNom(i->FNom, LTete); });
  if (it == FInfoParametres.end()) return;
  if (LPoint != UString::npos) {
    auto LSous = Supports<ISerialisateurAvecSousParametres>((*it)->FSerialisateur);
    if (!LSous) return;
    LSous->GetListeInfoParametreDeNom(ANom.substr(LPoint + 1), AListe);
    if (AListe.Nombre() == 0) return;
  }
  AListe.AjouterInfoParametre(*it);
}

// ---------------------------------------------------------------------------
// Descriptions

ISerialisateurParametre* TInfoParametreServiceInvocable::Serialisateur() const {
  if (!FSerialisateur) throw EInvalidOperation(Format(RS_ParametreSansSerialisateur, {FNom}));
  return FSerialisateur.get();
}

void* TInfoParametreServiceInvocable::GetAdresseValeurSurPile(const TCadreAppel& ACadre) const {
  if (FIndiceCadre < 0 || FIndiceCadre >= ACadre.NombreValeurs)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {FNom}));
  return ACadre.Valeurs[FIndiceCadre];
}

void TInfoParametreServiceInvocable::SetAdresseValeurSurPile(TCadreAppel& ACadre, void* AAdresse) const {
  if (FIndiceCadre < 0 || FIndiceCadre >= ACadre.NombreValeurs)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {FNom}));
  ACadre.Valeurs[FIndiceCadre] = AAdresse;
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const {
  return FModes == TypeModesParametre{mpEntrant, mpSortant};
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneurEx() const {
  return Serialisateur()->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(TConteneurParametre* AConteneur,
                                                         bool ALibererValeur) const {
  Serialisateur()->DetruireConteneur(AConteneur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::LireAutresParametresSurPileEx(const TCadreAppel& ACadre,
                                                                   TConteneurParametre* AConteneur) const {
  Serialisateur()->LireAutresParametresSurPile(ACadre, AConteneur);
}

void TInfoParametreServiceInvocable::EcrireAutresParametresSurPileEx(TCadreAppel& ACadre,
                                                                     TConteneurParametre* AConteneur) const {
  Serialisateur()->EcrireAutresParametresSurPile(ACadre, AConteneur);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* APtrSrc, void* APtrDst,
                                                     bool ALibererDst) const {
  Serialisateur()->CopierMemoire(APtrSrc, APtrDst, ALibererDst && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) const {
  Serialisateur()->ReinitialiserMemoire(APtrValeur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur, bool ASurPlace) const {
  Serialisateur()->ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur, bool ASurPlace) const {
  Serialisateur()->FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() const { return Serialisateur()->TailleMemoire(); }

int32_t TInfoParametreServiceInvocable::TailleSurPile() const {
  int64_t t = TailleMemoireEx();
  return static_cast<int32_t>(std::min<int64_t>((t + 3) / 4 * 4, std::numeric_limits<int32_t>::max() & ~3));
}

void TInfoParametreServiceInvocable::SetSerialisateur(const IPtr<ISerialisateurParametre>& ASerialisateur) {
  FSerialisateur = ASerialisateur;
  if (auto* s = Objet(FSerialisateur); s && FType && !s->TypeLocal()) s->LierTypeLocal(FType);
}

void TInfoParametreServiceInvocable::LierTypeLocal(const TInfoType* AType) {
  FType = AType;
  if (auto* s = Objet(FSerialisateur)) s->LierTypeLocal(AType);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AFormat) const {
  AFormateur->EcrireString(FNom);
  AFormateur->EcrireInteger(FOffset);
  AFormateur->EcrireByte(FModes.Octets()[0]);
  AFormateur->EcrireObjet(Identite(FSerialisateur.get()), AFormat);
  AFormateur->EcrireBooleen(FNePasLibererLaValeur);
  AFormateur->EcrireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  AFormateur->LireString(FNom);
  AFormateur->LireInteger(FOffset);
  uint8_t LModes = 0;
  if (AFormateur->LireByte(LModes) != -1) FModes.Octets()[0] = LModes;
  FSerialisateur = As<ISerialisateurParametre>(AFormateur->LireInterface(AFormat));
  AFormateur->LireBooleen(FNePasLibererLaValeur);
  AFormateur->LireBooleen(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                         TCustomFormatSerialisation* AFormat) const {
  EcrireElement(AFormateur, u"Classe", [&] { AFormateur->EcrireString(u"TInfoParametreServiceInvocable"); });
  EcrireElement(AFormateur, u"Nom", [&] { AFormateur->EcrireString(FNom); });
  EcrireElement(AFormateur, u"Offset", [&] { AFormateur->EcrireInteger(FOffset); });
  EcrireElement(AFormateur, u"Modes", [&] { AFormateur->EcrireValeur(&FModes, InfoType<TypeModesParametre>()); });
  EcrireElement(AFormateur, u"Serialisateur", [&] {
    if (auto t = Supports<IFSPourTrace>(FSerialisateur)) t->SerialiserPourTrace(AFormateur, AFormat);
  });
  EcrireElement(AFormateur, u"NePasLibererLaValeur", [&] { AFormateur->EcrireBooleen(FNePasLibererLaValeur); });
  EcrireElement(AFormateur, u"PlusieursParametres", [&] { AFormateur->EcrireBooleen(FPlusieursParametres); });
}

// ---------------------------------------------------------------------------
// The serialisers' base

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
  if (!AConteneur) return;
  ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
  delete AConteneur;
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  EcrireElement(AFormateur, u"Classe", [&] { AFormateur->EcrireString(ClassName()); });
}

void TSerialisateurParametre::LierTypeLocal(const TInfoType* AType) { FType = AType; }

const TInfoType* TSerialisateurParametre::TypeRequis() const {
  if (!FType) throw EInvalidOperation(Format(RS_SerialisateurSansType, {ClassName()}));
  return FType;
}

void TSerialisateurParametre::ErreurType(const TInfoType* AType) const {
  throw EInvalidCast(Format(RS_TypeIncompatibleSerialisateur, {AType ? AType->Nom : UString(u"?"), ClassName()}));
}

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

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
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
                                                              IFormatter* AFormateur, bool ASurPlace) {
  IInterface* LObjet = Reference(TypeValeur(), AConteneur->FAdresseValeur);
  if (!ASurPlace) {
    AFormateur->EcrireObjet(LObjet, TFSTout::Instance());
    return;
  }
  if (LObjet) TFSTout::Instance()->Serialiser(LObjet, AFormateur);
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                              IFormatter* AFormateur, bool ASurPlace) {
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
    if (!LSupporte || !LType->Operations.EcrireReference(AConteneur->FAdresseValeur, LObjet.get())) {
      SignalerAnomalie(Format(RS_InterfaceAbsenteConservee, {AConteneur->FNom, FGuid.VersTexte()}));
      return;
    }
    return;
  }
  LType->Operations.EcrireReference(AConteneur->FAdresseValeur, nullptr);
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  AFormateur->EcrireGuid(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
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

void TSerialisateurParametreObject::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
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
    DeserialiserObjet(TFSTout::Instance(), Reference(LType, AConteneur->FAdresseValeur), AFormateur);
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
    for (auto* i : FInfoChamps.FInfoParametres) LConteneur->FChamps.push_back(i->CreerConteneurEx());
  } catch (...) {
    DetruireConteneur(LConteneur, false);
    throw;
  }
  return LConteneur;
}

void TSerialisateurParametreRecord::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
  if (!AConteneur) return;
  auto* LConteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (size_t i = 0; i < LConteneur->FChamps.size(); ++i)
    FInfoChamps[static_cast<int32_t>(i)]->DetruireConteneurEx(LConteneur->FChamps[i], false);
  LConteneur->FChamps.clear();
  TSerialisateurParametre::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurParametreRecord::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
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

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                           IFormatter* AFormateur, bool ASurPlace) {
  auto* LConteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (size_t k = 0; k < LConteneur->FChamps.size(); ++k) {
    auto* i = FInfoChamps[static_cast<int32_t>(k)];
    TConteneurParametre* LChamp = LConteneur->FChamps[k];
    i->CopierMemoireEx(i->GetAdresseValeurDansRecord(AConteneur->FAdresseValeur), LChamp->FAdresseValeur,
                       false);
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
    i->CopierMemoireEx(LChamp->FAdresseValeur, i->GetAdresseValeurDansRecord(AConteneur->FAdresseValeur),
                       false);
  }
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  AFormateur->EcrireInteger(FTaille);
  FInfoChamps.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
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
  EcrireElement(AFormateur, u"InfoChamps", [&] { FInfoChamps.SerialiserPourTrace(AFormateur, AFormat); });
}

void TSerialisateurParametreRecord::GetListeInfoParametreDeNom(const UString& ANom,
                                                               TypeListeInfoParametresServiceInvocable& AListe) {
  FInfoChamps.GetListeInfoParametreDeNom(ANom, AListe);
}

int64_t TSerialisateurParametreRecord::TailleMinimaleSurFlux() const {
  int64_t LTotal = 0;
  for (auto* i : FInfoChamps.FInfoParametres)
    if (auto* s = Objet(i->FSerialisateur)) LTotal = std::min<int64_t>(LTotal + s->TailleMinimaleSurFlux(), int64_t(1) << 40);
  return LTotal;
}

// ---------------------------------------------------------------------------
// Arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau() {
  FListeElement.CreerInfoParametres(1);
  InfoElement()->FNom = u"Elements";
  InfoElement()->FPlusieursParametres = true;
}

void TSerialisateurParametreTableau::SetSerialisateurElement(const IPtr<ISerialisateurParametre>& ASerialisateur) {
  InfoElement()->SetSerialisateur(ASerialisateur);
}

TConteneurParametre* TSerialisateurParametreTableau::GetConteneurElement(TConteneurParametre* AConteneur) {
  return static_cast<TConteneurParametreTableau*>(AConteneur)->FConteneurElement;
}

void TSerialisateurParametreTableau::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
  if (!AConteneur) return;
  auto* LConteneur = static_cast<TConteneurParametreTableau*>(AConteneur);
  if (LConteneur->FConteneurElement) {
    InfoElement()->DetruireConteneurEx(LConteneur->FConteneurElement, false);
    LConteneur->FConteneurElement = nullptr;
  }
  TSerialisateurParametre::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                                                 TConteneurParametre* AConteneur) {
  InfoElement()->LireAutresParametresSurPileEx(ACadre, GetConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(TCadreAppel& ACadre,
                                                                   TConteneurParametre* AConteneur) {
  InfoElement()->EcrireAutresParametresSurPileEx(ACadre, GetConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  InfoElement()->Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  InfoElement()->Deserialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* AFormateur,
                                                         TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"SousParametreElements", [&] { InfoElement()->SerialiserPourTrace(AFormateur, AFormat); });
}

void TSerialisateurParametreTableau::GetListeInfoParametreDeNom(const UString& ANom,
                                                                TypeListeInfoParametresServiceInvocable& AListe) {
  FListeElement.GetListeInfoParametreDeNom(ANom, AListe);
}

int64_t TSerialisateurParametreTableau::TailleMinimaleElement() const {
  auto* s = Objet(InfoElement()->FSerialisateur);
  return s ? s->TailleMinimaleSurFlux() : 0;
}

// Creates an array holder with its element holder.
template <class TConteneur, class... A>
TConteneur* CreerConteneurTableau(TSerialisateurParametreTableau& ASerialisateur, A&&... AArgs) {
  auto* LConteneur = new TConteneur(std::forward<A>(AArgs)...);
  try {
    LConteneur->FConteneurElement = ASerialisateur.InfoElement()->CreerConteneurEx();
  } catch (...) {
    delete LConteneur;
    throw;
  }
  return LConteneur;
}

// --- Dynamic arrays

void TSerialisateurParametreTableauDynamique::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType->Genre != tkDynArray || !AType->TypeElement || !AType->TableauDynamique.Taille)
    ErreurType(AType);
  InfoElement()->LierTypeLocal(AType->TypeElement);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(const UString& ANom) {
  return CreerConteneurTableau<TConteneurParametreTableauValeur>(*this, ANom, TypeRequis());
}

void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* APtrSrc, void* APtrDst,
                                                            bool ALibererDst) {
  const TInfoType* LType = TypeRequis();
  if (APtrSrc == APtrDst) return;
  // The destination's old elements are cleared (their objects freed when
  // asked), then the source's elements copied.
  const auto& LOps = LType->TableauDynamique;
  for (size_t k = 0, n = LOps.Taille(APtrDst); k < n; ++k)
    InfoElement()->ReinitialiserMemoireEx(LOps.Element(APtrDst, k), ALibererDst);
  LType->Operations.Copier(APtrSrc, APtrDst);
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
  const auto& LOps = TypeRequis()->TableauDynamique;
  for (size_t k = 0, n = LOps.Taille(APtrValeur); k < n; ++k)
    InfoElement()->ReinitialiserMemoireEx(LOps.Element(APtrValeur, k), ALibererValeur);
  LOps.Redimensionner(APtrValeur, 0);
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool ASurPlace) {
  const auto& LOps = TypeRequis()->TableauDynamique;
  void* LTableau = AConteneur->FAdresseValeur;
  size_t LNombre = LOps.Taille(LTableau);
  if (LNombre > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
  AFormateur->EcrireInteger(static_cast<int32_t>(LNombre));
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (size_t k = 0; k < LNombre; ++k) {
    InfoElement()->CopierMemoireEx(LOps.Element(LTableau, k), LElement->FAdresseValeur, false);
    InfoElement()->ConteneurVersFormateurEx(LElement, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool ASurPlace) {
  const auto& LOps = TypeRequis()->TableauDynamique;
  void* LTableau = AConteneur->FAdresseValeur;
  ReinitialiserMemoire(LTableau, false);
  int32_t LNombre = 0;
  if (AFormateur->LireInteger(LNombre) == -1) return;
  VerifierCompte(AFormateur, LNombre, InfoElement()->TailleMemoireEx(), TailleMinimaleElement());
  LOps.Redimensionner(LTableau, static_cast<size_t>(LNombre));
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (int32_t k = 0; k < LNombre; ++k) {
    // Each element is read from an empty holder, never over the one before.
    InfoElement()->ReinitialiserMemoireEx(LElement->FAdresseValeur, false);
    InfoElement()->FormateurVersConteneurEx(LElement, AFormateur, ASurPlace);
    InfoElement()->CopierMemoireEx(LElement->FAdresseValeur, LOps.Element(LTableau, static_cast<size_t>(k)),
                                   false);
  }
}

// --- Open arrays

void TSerialisateurParametreTableauOuvert::LierTypeLocal(const TInfoType* AType) {
  if (!AType || !AType->Operations.Construire) ErreurType(AType);
  InfoElement()->LierTypeLocal(AType);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const UString& ANom) {
  TypeRequis();
  return CreerConteneurTableau<TConteneurParametreTableauOuvert>(*this, ANom);
}

void TSerialisateurParametreTableauOuvert::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  *static_cast<TypeTableauOuvert*>(APtrDst) = *static_cast<const TypeTableauOuvert*>(APtrSrc);
}

void TSerialisateurParametreTableauOuvert::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
  auto* LValeur = static_cast<TypeTableauOuvert*>(APtrValeur);
  if (ALibererValeur && LValeur->PtrValeurs) {
    const TInfoType* LType = TypeRequis();
    for (int32_t k = 0; k <= LValeur->TailleMoinsUn; ++k)
      InfoElement()->ReinitialiserMemoireEx(
          static_cast<char*>(LValeur->PtrValeurs) + static_cast<size_t>(k) * LType->TailleCpp, true);
  }
  *LValeur = TypeTableauOuvert{};
}

void TSerialisateurParametreTableauOuvert::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormateur, bool ASurPlace) {
  const TInfoType* LType = TypeRequis();
  auto LValeur = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  if (!LValeur.PtrValeurs) LValeur.TailleMoinsUn = -1;
  AFormateur->EcrireInteger(LValeur.TailleMoinsUn);
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (int32_t k = 0; k <= LValeur.TailleMoinsUn; ++k) {
    InfoElement()->CopierMemoireEx(static_cast<char*>(LValeur.PtrValeurs) + static_cast<size_t>(k) * LType->TailleCpp,
                                   LElement->FAdresseValeur, false);
    InfoElement()->ConteneurVersFormateurEx(LElement, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreTableauOuvert::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormateur, bool ASurPlace) {
  const TInfoType* LType = TypeRequis();
  auto* LConteneur = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
  int32_t LHaut = 0;
  if (AFormateur->LireInteger(LHaut) == -1) return;
  int64_t LNombre = int64_t(LHaut) + 1;
  VerifierCompte(AFormateur, LNombre, InfoElement()->TailleMemoireEx(), TailleMinimaleElement());
  TStockageValeurs LElements(LType, static_cast<size_t>(LNombre), true);
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (int64_t k = 0; k < LNombre; ++k) {
    InfoElement()->ReinitialiserMemoireEx(LElement->FAdresseValeur, false);
    InfoElement()->FormateurVersConteneurEx(LElement, AFormateur, ASurPlace);
    InfoElement()->CopierMemoireEx(LElement->FAdresseValeur, LElements.Element(static_cast<size_t>(k)), false);
  }
  LConteneur->FElements = std::move(LElements);
  LConteneur->FValeur = TypeTableauOuvert{LNombre ? LConteneur->FElements.Adresse() : nullptr, LHaut};
}

// --- Fixed-size arrays

void TSerialisateurParametreTableauTailleFixe::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType->Genre != tkArray || !AType->TypeElement ||
      AType->NombreElements != static_cast<size_t>(FNombreElements) || !AType->Operations.Construire)
    ErreurType(AType);
  InfoElement()->LierTypeLocal(AType->TypeElement);
  FType = AType;
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(const UString& ANom) {
  return CreerConteneurTableau<TConteneurParametreTableauValeur>(*this, ANom, TypeRequis());
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* APtrSrc, void* APtrDst,
                                                             bool ALibererDst) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k)
    InfoElement()->CopierMemoireEx(static_cast<const char*>(APtrSrc) + k * LPas,
                                   static_cast<char*>(APtrDst) + k * LPas, ALibererDst);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k)
    InfoElement()->ReinitialiserMemoireEx(static_cast<char*>(APtrValeur) + k * LPas, ALibererValeur);
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool ASurPlace) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k) {
    InfoElement()->CopierMemoireEx(static_cast<char*>(AConteneur->FAdresseValeur) + k * LPas,
                                   LElement->FAdresseValeur, false);
    InfoElement()->ConteneurVersFormateurEx(LElement, AFormateur, ASurPlace);
  }
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool ASurPlace) {
  const size_t LPas = TypeRequis()->TypeElement->TailleCpp;
  TConteneurParametre* LElement = GetConteneurElement(AConteneur);
  for (size_t k = 0; k < static_cast<size_t>(FNombreElements); ++k) {
    InfoElement()->ReinitialiserMemoireEx(LElement->FAdresseValeur, false);
    InfoElement()->FormateurVersConteneurEx(LElement, AFormateur, ASurPlace);
    InfoElement()->CopierMemoireEx(LElement->FAdresseValeur,
                                   static_cast<char*>(AConteneur->FAdresseValeur) + k * LPas, false);
  }
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  int64_t t = int64_t(InfoElement()->TailleMemoireEx()) * FNombreElements;
  return static_cast<int32_t>(std::min<int64_t>(t, std::numeric_limits<int32_t>::max()));
}

int64_t TSerialisateurParametreTableauTailleFixe::TailleMinimaleSurFlux() const {
  return std::min<int64_t>(TailleMinimaleElement() * FNombreElements, int64_t(1) << 40);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur,
                                                          TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur,
                                                            TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
  FNombreElements = TailleLue(AFormateur);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter* AFormateur,
                                                                   TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"NombreElements", [&] { AFormateur->EcrireInteger(FNombreElements); });
}

// ---------------------------------------------------------------------------

IPtr<ISerialisateurParametre> CreerSerialisateurParametre(const TInfoType* AType) {
  if (!AType) return nullptr;
  auto Raw = [&](int32_t ATaille) {
    return IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(ATaille, AType));
  };
  auto Lie = [&](IPtr<TSerialisateurParametre> ASerialisateur) {
    ASerialisateur->LierTypeLocal(AType);
    return IPtr<ISerialisateurParametre>(std::move(ASerialisateur));
  };
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar:
      switch (AType->Ordinal) {
        case otSByte:
        case otUByte: return Raw(1);
        case otSWord:
        case otUWord: return Raw(2);
        case otSLong:
        case otULong: return Raw(4);
      }
      return nullptr;
    case tkFloat:
      switch (AType->Reel) {
        case ftSingle: return Raw(4);
        case ftDouble: return Raw(8);
        case ftExtended: return Raw(10);
        case ftComp:
        case ftCurr: return Raw(8);
      }
      return nullptr;
    case tkSet:
      return Raw(static_cast<int32_t>(AType->Taille32));
    case tkClass:
      return Lie(Nouveau<TSerialisateurParametreObject>());
    case tkWString:
      return Lie(Nouveau<TSerialisateurParametreWideString>());
    case tkArray: {
      if (!AType->TypeElement) return Raw(static_cast<int32_t>(AType->Taille32));
      auto s = Nouveau<TSerialisateurParametreTableauTailleFixe>();
      s->FNombreElements = static_cast<int32_t>(AType->NombreElements);
      s->SetSerialisateurElement(CreerSerialisateurParametre(AType->TypeElement));
      s->LierTypeLocal(AType);
      return s;
    }
    case tkRecord: {
      if (AType == InfoType<TGUID>()) return Raw(16);
      if (AType->Nom == u"TypeQuantiteViolation") return Raw(static_cast<int32_t>(AType->Taille32));
      auto s = Nouveau<TSerialisateurParametreRecord>();
      s->FTaille = static_cast<int32_t>(AType->Taille32);
      for (const auto& c : AType->Champs) {
        auto* i = s->FInfoChamps[s->FInfoChamps.CreerInfoParametres(1)];
        i->FNom = c.Nom;
        i->FOffset = static_cast<int32_t>(c.Offset32);
        i->FOffsetLocal = c.OffsetCpp;
        i->FType = c.Type;
        i->FSerialisateur = CreerSerialisateurParametre(c.Type);
      }
      s->LierTypeLocal(AType);
      return s;
    }
    case tkInterface:
      return Lie(Nouveau<TSerialisateurParametreInterface>(AType->GuidInterface));
    case tkInt64:
      return Raw(8);
    case tkDynArray: {
      if (!AType->TypeElement) return nullptr;
      auto s = Nouveau<TSerialisateurParametreTableauDynamique>();
      auto LElement = CreerSerialisateurParametre(AType->TypeElement);
      if (!LElement)
        LElement = IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(
            static_cast<int32_t>(AType->TypeElement->Taille32), nullptr));
      s->SetSerialisateurElement(LElement);
      s->LierTypeLocal(AType);
      return s;
    }
    case tkUString:
      return Lie(Nouveau<TSerialisateurParametreString>());
    default:
      return nullptr;
  }
}

TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreRaw);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreString);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreWideString);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreInterface);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreObject);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreRecord);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauDynamique);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauOuvert);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreTableauTailleFixe);

}  // namespace tessaron
