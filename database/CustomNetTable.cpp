// Stored tables: each stored record crosses the formatter through a plan of
// its fields built once per table (typed calls for the binary formatters),
// encrypted record by record when the table is.
#include "database/CustomNetTable.h"

#include <cstring>
#include <new>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvRegistry.h"

namespace tessaron {

const TGUID CCleTablesChiffreesDefaut = TGUID::Depuis("{5A3C9E21-7B44-4D0F-9A61-2E8C03B5D7F4}");
const TGUID CVecteurTablesChiffreesDefaut = TGUID::Depuis("{C1E6047D-2F9B-4A38-B5D2-6E0F91A4C837}");

namespace {
TGUID GuidReglage(TRegistry& ARegistre, UStringView ANom, const TGUID& ADefaut) {
  if (!ARegistre.ValueExists(ANom)) return ADefaut;
  TGUID r;
  return TGUID::EssayerDepuisTexte(ARegistre.ReadString(ANom), r) ? r : ADefaut;
}

// The stored fields of AType at AOffset, nested records flattened in
// declaration order.
void AjouterChampsStockes(std::vector<TChampStocke>& APlan, size_t AOffset, const TInfoType* AType) {
  if (AType->Genre == tkRecord) {
    for (const auto& c : AType->Champs) AjouterChampsStockes(APlan, AOffset + c.OffsetCpp, c.Type);
    return;
  }
  TypeConversionChamp LConversion = TypeConversionChamp::Valeur;
  if (AType->Genre == tkInteger && AType->TailleCpp == 4 && AType->Ordinal == otSLong)
    LConversion = TypeConversionChamp::Entier32;
  else if (AType->Genre == tkInteger && AType->TailleCpp == 4 && AType->Ordinal == otULong)
    LConversion = TypeConversionChamp::Cardinal32;
  else if (AType->Genre == tkInt64)
    LConversion = TypeConversionChamp::Entier64;
  else if (AType->Genre == tkFloat && AType->Reel == ftDouble)
    LConversion = TypeConversionChamp::Reel64;
  else if (AType->Genre == tkUString)
    LConversion = TypeConversionChamp::Chaine;
  APlan.push_back({AOffset, AType, LConversion});
}

}  // namespace

void CleChiffrementTables(TGUID& ACle, TGUID& AVecteur) {
  ACle = CCleTablesChiffreesDefaut;
  AVecteur = CVecteurTablesChiffreesDefaut;
  try {
    TRegistry LRegistre(HKEY_LOCAL_MACHINE);
    if (!LRegistre.OpenKeyReadOnly(CKeyReglagesBase)) return;
    ACle = GuidReglage(LRegistre, u"CleTablesChiffrees", ACle);
    AVecteur = GuidReglage(LRegistre, u"VecteurTablesChiffrees", AVecteur);
  } catch (const Exception&) {
    // An unreadable key store leaves the built-in values.
  }
}

TCustomNetTable::~TCustomNetTable() {
  for (void* r : {FBuffer, FVierge}) {
    if (!r) continue;
    FSerialisateur->DetruireEnregistrement(r);
    ::operator delete(r, std::align_val_t(FSerialisateur->AlignementEnregistrement));
  }
}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  EstCrypte(FCrypte);
  CreerSerialisateur(FCrypte, FSerialisateur);
  AjouterChampsStockes(FPlan, 0, FSerialisateur->TypeInfo);
  FBuffer = ::operator new(FSerialisateur->TailleEnregistrement,
                           std::align_val_t(FSerialisateur->AlignementEnregistrement));
  FSerialisateur->ConstruireEnregistrement(FBuffer);
  FVierge = ::operator new(FSerialisateur->TailleEnregistrement,
                           std::align_val_t(FSerialisateur->AlignementEnregistrement));
  FSerialisateur->ConstruireEnregistrement(FVierge);
  if (FCrypte) {
    FFluxCrypte = std::make_unique<TMemoryStream>();
    FFormateurCrypte = Nouveau<TBinaryFormatter>(ENC_UTF8, false, FFluxCrypte.get());
    TGUID LCle, LVecteur;
    CleChiffrementTables(LCle, LVecteur);
    FChiffreur = std::make_unique<TChiffreurAES128>(LCle, CRYPT_MODE_CBC);
    FChiffreur->SetVecteurInitialisation(LVecteur);
  }
}

void TCustomNetTable::ConvertirEcriture(const void* AMemoire, void* ABuffer, IPtr<IErreur>& AErreur,
                                        uint32_t ANumero, int32_t AAction) {
  // Assigned a new record's value: the buffer's strings keep their blocks.
  FSerialisateur->Copier(FVierge, ABuffer);
  ConvertirEnStockage(AMemoire, ABuffer, AErreur, ANumero, AAction);
}

int32_t TCustomNetTable::GetTailleEnregistrement() const {
  return static_cast<int32_t>(FSerialisateur->TailleEnregistrement32);
}

TCustomNetTable::TFormateurDesEnregistrements::TFormateurDesEnregistrements(TCustomNetTable& ATable,
                                                                            IFormatter* AFormatter)
    : FTable(ATable), FAncien(ATable.FFormateurCourant), FAncienDirect(ATable.FFormateurCourantDirect) {
  FTable.FFormateurCourantDirect = FTable.AccepteAppelsDirects(AFormatter);
  FTable.FFormateurCourant = AFormatter;
}

TCustomNetTable::TFormateurDesEnregistrements::~TFormateurDesEnregistrements() {
  FTable.FFormateurCourant = FAncien;
  FTable.FFormateurCourantDirect = FAncienDirect;
}

bool TCustomNetTable::AccepteAppelsDirects(IFormatter* AFormatter) const {
  if (AFormatter == FFormateurCourant) return FFormateurCourantDirect;
  // The binary formatters leave integers, reals and strings to the typed
  // operations that the plan calls (LireValeur of TCustomFormateur).
  return dynamic_cast<TBinaryFormatter*>(AFormatter) != nullptr;
}

// Field by field in the plan's order; -1 when a field fails, else the bytes
// read. A formatter without direct calls gets each field through LireValeur.
int32_t TCustomNetTable::LireSelonPlan(IFormatter* AFormatter, void* ABuffer, bool ADirect) const {
  int32_t LTotal = 0;
  for (const TChampStocke& c : FPlan) {
    void* p = static_cast<char*>(ABuffer) + c.Offset;
    int32_t n;
    switch (ADirect ? c.Conversion : TypeConversionChamp::Valeur) {
      case TypeConversionChamp::Entier32: {
        int32_t v = 0;
        n = AFormatter->LireLongInt(v);
        if (n != -1) std::memcpy(p, &v, 4);
        break;
      }
      case TypeConversionChamp::Cardinal32: {
        uint32_t v = 0;
        n = AFormatter->LireLongWord(v);
        if (n != -1) std::memcpy(p, &v, 4);
        break;
      }
      case TypeConversionChamp::Entier64:
        n = AFormatter->LireInt64(*static_cast<int64_t*>(p));
        break;
      case TypeConversionChamp::Reel64:
        n = AFormatter->LireDouble(*static_cast<double*>(p));
        break;
      case TypeConversionChamp::Chaine: {
        auto* LTexte = static_cast<UString*>(p);
        LTexte->clear();
        n = AFormatter->LireString(*LTexte);
        break;
      }
      default:
        n = AFormatter->LireValeur(p, c.Type);
    }
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

int32_t TCustomNetTable::EcrireSelonPlan(IFormatter* AFormatter, const void* ABuffer, bool ADirect) const {
  int32_t LTotal = 0;
  for (const TChampStocke& c : FPlan) {
    const void* p = static_cast<const char*>(ABuffer) + c.Offset;
    int32_t n;
    switch (ADirect ? c.Conversion : TypeConversionChamp::Valeur) {
      case TypeConversionChamp::Entier32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        n = AFormatter->EcrireLongInt(v);
        break;
      }
      case TypeConversionChamp::Cardinal32: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        n = AFormatter->EcrireLongWord(v);
        break;
      }
      case TypeConversionChamp::Entier64:
        n = AFormatter->EcrireInt64(*static_cast<const int64_t*>(p));
        break;
      case TypeConversionChamp::Reel64:
        n = AFormatter->EcrireDouble(*static_cast<const double*>(p));
        break;
      case TypeConversionChamp::Chaine:
        n = AFormatter->EcrireString(*static_cast<const UString*>(p));
        break;
      default:
        n = AFormatter->EcrireValeur(p, c.Type);
    }
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}

void TCustomNetTable::LireEnregistrement(IFormatter* AFormatter, void* ABuffer) {
  if (!FCrypte) {
    if (LireSelonPlan(AFormatter, ABuffer, AccepteAppelsDirects(AFormatter)) < 0)
      throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
    return;
  }
  struct TVidage {
    TMemoryStream* f;
    ~TVidage() { f->Clear(); }
  } LVidage{FFluxCrypte.get()};
  int32_t LLongueur = 0;
  if (AFormatter->LireInteger(LLongueur) < 0 || LLongueur <= 0 || LLongueur % 16 != 0)
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
  // Read by blocks: a length beyond the stream's end fails without first
  // reserving what it claims.
  std::vector<uint8_t> LChiffre;
  for (int32_t LReste = LLongueur; LReste > 0;) {
    const int32_t LBloc = LReste < 65536 ? LReste : 65536;
    const size_t LDebut = LChiffre.size();
    LChiffre.resize(LDebut + static_cast<size_t>(LBloc));
    if (AFormatter->LireOctets(LChiffre.data() + LDebut, LBloc) != LBloc)
      throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
    LReste -= LBloc;
  }
  try {
    FFluxCrypte->Octets() = FChiffreur->Dechiffrer(LChiffre);
  } catch (const EExceptionChiffrement& e) {
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom() + u" : " + e.Message()));
  }
  FFluxCrypte->Seek(0, soBeginning);
  FFormateurCrypte->SetEncodage(AFormatter->GetEncodage());
  if (LireSelonPlan(FFormateurCrypte.get(), ABuffer, true) < 0)
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
}

void TCustomNetTable::EcrireEnregistrement(IFormatter* AFormatter, const void* ABuffer) {
  if (!FCrypte) {
    if (EcrireSelonPlan(AFormatter, ABuffer, AccepteAppelsDirects(AFormatter)) < 0)
      throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
    return;
  }
  struct TVidage {
    TMemoryStream* f;
    ~TVidage() { f->Clear(); }
  } LVidage{FFluxCrypte.get()};
  FFormateurCrypte->SetEncodage(AFormatter->GetEncodage());
  if (EcrireSelonPlan(FFormateurCrypte.get(), ABuffer, true) < 0)
    throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
  const std::vector<uint8_t> LChiffre = FChiffreur->Chiffrer(FFluxCrypte->Octets());
  const auto LLongueur = static_cast<int32_t>(LChiffre.size());
  if (AFormatter->EcrireInteger(LLongueur) < 0 ||
      AFormatter->EcrireOctets(LChiffre.data(), LLongueur) != LLongueur)
    throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
}

}  // namespace tessaron
