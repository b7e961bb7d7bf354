#include "database/CustomNetTable.h"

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

// A record field by field in declaration order (nested records likewise).
int32_t EcrireRecord(IFormatter* AFormatter, const void* AAdresse, const TInfoType* AType) {
  if (AType->Genre != tkRecord) return AFormatter->EcrireValeur(AAdresse, AType);
  int32_t LTotal = 0;
  for (const auto& c : AType->Champs) {
    const int32_t n = EcrireRecord(AFormatter, static_cast<const char*>(AAdresse) + c.OffsetCpp, c.Type);
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
}
int32_t LireRecord(IFormatter* AFormatter, void* AAdresse, const TInfoType* AType) {
  if (AType->Genre != tkRecord) return AFormatter->LireValeur(AAdresse, AType);
  int32_t LTotal = 0;
  for (const auto& c : AType->Champs) {
    const int32_t n = LireRecord(AFormatter, static_cast<char*>(AAdresse) + c.OffsetCpp, c.Type);
    if (n < 0) return -1;
    LTotal += n;
  }
  return LTotal;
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
  if (FBuffer) {
    FSerialisateur->DetruireEnregistrement(FBuffer);
    ::operator delete(FBuffer, std::align_val_t(FSerialisateur->AlignementEnregistrement));
  }
}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  EstCrypte(FCrypte);
  CreerSerialisateur(FCrypte, FSerialisateur);
  FBuffer = ::operator new(FSerialisateur->TailleEnregistrement,
                           std::align_val_t(FSerialisateur->AlignementEnregistrement));
  FSerialisateur->ConstruireEnregistrement(FBuffer);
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
  FSerialisateur->Effacer(ABuffer);
  ConvertirEnStockage(AMemoire, ABuffer, AErreur, ANumero, AAction);
}

int32_t TCustomNetTable::GetTailleEnregistrement() const {
  return static_cast<int32_t>(FSerialisateur->TailleEnregistrement32);
}

void TCustomNetTable::LireEnregistrement(IFormatter* AFormatter, void* ABuffer) {
  if (!FCrypte) {
    if (LireRecord(AFormatter, ABuffer, FSerialisateur->TypeInfo) < 0)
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
  if (LireRecord(FFormateurCrypte.get(), ABuffer, FSerialisateur->TypeInfo) < 0)
    throw EExceptionLectureFichier(Nouveau<TErreur>(GetNom()));
}

void TCustomNetTable::EcrireEnregistrement(IFormatter* AFormatter, const void* ABuffer) {
  if (!FCrypte) {
    if (EcrireRecord(AFormatter, ABuffer, FSerialisateur->TypeInfo) < 0)
      throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
    return;
  }
  struct TVidage {
    TMemoryStream* f;
    ~TVidage() { f->Clear(); }
  } LVidage{FFluxCrypte.get()};
  FFormateurCrypte->SetEncodage(AFormatter->GetEncodage());
  if (EcrireRecord(FFormateurCrypte.get(), ABuffer, FSerialisateur->TypeInfo) < 0)
    throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
  const std::vector<uint8_t> LChiffre = FChiffreur->Chiffrer(FFluxCrypte->Octets());
  const auto LLongueur = static_cast<int32_t>(LChiffre.size());
  if (AFormatter->EcrireInteger(LLongueur) < 0 ||
      AFormatter->EcrireOctets(LChiffre.data(), LLongueur) != LLongueur)
    throw EExceptionEcritureFichier(Nouveau<TErreur>(GetNom()));
}

}  // namespace tessaron
