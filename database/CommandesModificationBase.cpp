// The article and notification commands and the datum "NOTIFICATIONS".
#include "database/CommandesModificationBase.h"

#include <new>

#include "database/NetXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/InvocateurMultipleCS.h"

namespace tessaron {

// The check comes before the callers size their buffers: a negative length cast to size_t would
// become enormous. With 12 bytes left in the stream, a length of 12 passes and 13 raises
// EReadError.
int32_t LireLongueurCommande(IFormatter* AFormatter) {
  int32_t LLongueur = 0;
  AFormatter->LireInteger(LLongueur);
  TStream* LFlux = AFormatter->GetFlux();
  if (LLongueur < 0 || (LFlux && LLongueur > LFlux->Restant()))
    throw EReadError(Format(RS_LongueurCommandeInvalide, {LLongueur}));
  return LLongueur;
}

// ---------------------------------------------------------------------------
// "MA"

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ATable, uint8_t AGenre,
                                                           uint32_t ANumero)
    : TCommandeModification(ATable, {ACS_EcritureDansFichier, ACS_DiffusionClient}),
      FGenre(AGenre) {
  // The record must be constructed before ConvertirArticle fills it. The allocation finds the
  // record's description through GetTable, which works here because the base constructor has
  // already stored ATable as the target.
  AllouerEnregistrement();
  ATable->ConvertirArticle(ANumero, FIdent, FEnregistrement);
}

// A command read but never decoded holds no record and has nothing to free here. Otherwise the
// table's description is needed to destroy the record, so the table must outlive the command. The
// alignment passed to delete must match the one used by AllouerEnregistrement.
TCommandeModificationArticle::~TCommandeModificationArticle() {
  if (!FEnregistrement) return;
  const TDescriptionEnregistrement& d = *GetTable()->Serialisateur();
  d.DetruireEnregistrement(FEnregistrement);
  ::operator delete(FEnregistrement, std::align_val_t(d.AlignementEnregistrement));
}

IPtr<IMetaInfo> TCommandeModificationArticle::DeclarerAlias() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"),
                                         u"MA");
}

// The cast is unchecked. It relies on the constructor taking a TNetXi and on LireContenuCommande
// raising for any other target. The result is null while the command has no target.
TNetXi* TCommandeModificationArticle::GetTable() const {
  return static_cast<TNetXi*>(GetCible());
}

// FEnregistrement is set only once the record is fully constructed. If construction raises, the
// raw memory is released here and the member stays as it was, so the destructor never destroys a
// half-built record.
void TCommandeModificationArticle::AllouerEnregistrement() {
  const TDescriptionEnregistrement& d = *GetTable()->Serialisateur();
  void* p = ::operator new(d.TailleEnregistrement, std::align_val_t(d.AlignementEnregistrement));
  try {
    d.ConstruireEnregistrement(p);
  } catch (...) {
    ::operator delete(p, std::align_val_t(d.AlignementEnregistrement));
    throw;
  }
  FEnregistrement = p;
}

// Decoder reads these three parts back in the same order; a change here must be made there too.
void TCommandeModificationArticle::EcrireArticle(IFormatter* AFormatter) {
  AFormatter->EcrireCardinal(FIdent);
  AFormatter->EcrireInteger(GetTable()->GetTailleEnregistrement());
  GetTable()->EcrireArticle(AFormatter, FEnregistrement);
}

// The article goes to a memory block first because its length has to precede its bytes. With the
// 4-byte Ident and the 4-byte size, a record that takes 100 bytes gives a length of 108.
void TCommandeModificationArticle::EcrireContenuCommande(IFormatter* AFormatter,
                                                         TCustomFormatSerialisation* AFormat) {
  // A command read back still holds only its raw block. It is decoded so that the article can be
  // written again in the encoding of this formatter, which may differ from the one it was read in.
  if (!FEnregistrement) Decoder();
  TCommandeModification::EcrireContenuCommande(AFormatter, AFormat);
  AFormatter->EcrireInteger(FGenre);
  TMemoryStream LBloc;
  {
    // The scope releases this formatter before the size of LBloc is taken.
    auto LFormatter = Nouveau<TBinaryFormatter>(AFormatter->GetEncodage(), false, &LBloc);
    EcrireArticle(LFormatter.get());
  }
  const auto LTaille = static_cast<int32_t>(LBloc.GetSize());
  AFormatter->EcrireInteger(LTaille);
  if (LTaille > 0) AFormatter->EcrireOctets(LBloc.Octets().data(), LTaille);
}

// Only the block's bytes are taken here; a malformed article is therefore noticed later, when
// Decoder runs. The genre, block and encoding are stored after every check has passed, but the
// base call has already replaced the target by then.
void TCommandeModificationArticle::LireContenuCommande(IFormatter* AFormatter,
                                                       TCustomFormatSerialisation* AFormat) {
  TCommandeModification::LireContenuCommande(AFormatter, AFormat);
  if (!dynamic_cast<TNetXi*>(GetCible())) throw EReadError(Charger(RS_CommandeArticleSansTable));
  int32_t LGenre = 0;
  AFormatter->LireInteger(LGenre);
  // The upper bytes are ignored: 0x0101 gives kind 1 and is accepted, while 0x0103 gives 3 and
  // raises.
  const uint8_t LOctet = static_cast<uint8_t>(LGenre & 0xFF);
  if (LOctet > 2)
    throw EReadError(Format(RS_GenreCommandeArticleInvalide, {static_cast<int32_t>(LOctet)}));
  const int32_t LTaille = LireLongueurCommande(AFormatter);
  auto LFlux = std::make_unique<TMemoryStream>();
  LFlux->Octets().resize(static_cast<size_t>(LTaille));
  if (LTaille > 0 && AFormatter->LireOctets(LFlux->Octets().data(), LTaille) != LTaille)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  LFlux->SetPosition(0);
  FGenre = LOctet;
  FFluxArticle = std::move(LFlux);
  // Decoding happens after this formatter's work is done, so the encoding needed to read the block
  // is kept with it.
  FEncodage = AFormatter->GetEncodage();
}

// Turns the raw block into a record once; later calls return at the first test. A command that has
// neither a record nor a block, such as one just made by the virtual constructor, raises.
void TCommandeModificationArticle::Decoder() {
  if (FEnregistrement) return;
  if (!FFluxArticle || !GetCible()) throw EReadError(Charger(RS_CommandeArticleSansTable));
  AllouerEnregistrement();
  try {
    auto LFormatter = Nouveau<TBinaryFormatter>(FEncodage, false, FFluxArticle.get());
    uint32_t LIdent = 0;
    int32_t LTaille = 0;
    LFormatter->LireCardinal(LIdent);
    // The value is not used, but it must be read to bring the stream to the start of the record.
    LFormatter->LireInteger(LTaille);  // informative only
    GetTable()->LireArticle(LFormatter.get(), FEnregistrement);
    // Set after the record has been read, so a failed decode leaves FIdent unchanged.
    FIdent = LIdent;
  } catch (...) {
    const TDescriptionEnregistrement& d = *GetTable()->Serialisateur();
    d.DetruireEnregistrement(FEnregistrement);
    ::operator delete(FEnregistrement, std::align_val_t(d.AlignementEnregistrement));
    // Without this reset the destructor would free the record a second time, and the next call
    // would take it for a decoded one.
    FEnregistrement = nullptr;
    throw;
  }
  // The record now holds the article, and a later write rebuilds the block from it.
  FFluxArticle.reset();
}

// May decode, hence not const and able to raise. The record still belongs to the command and the
// pointer is valid only while the command lives.
const void* TCommandeModificationArticle::Enregistrement() {
  Decoder();
  return FEnregistrement;
}

// Reading FIdent directly on an undecoded command would give its initial 0, so the decode comes
// first.
uint32_t TCommandeModificationArticle::Ident() {
  Decoder();
  return FIdent;
}

TS_DECLARER_COMMANDE_MODIFICATION(TCommandeModificationArticle);

// ---------------------------------------------------------------------------
// "NO"

TCommandeNotification::TCommandeNotification(TNetDonneeNotification* ADonnee,
                                             const TGUID& AInterface, int32_t AIndiceMethode,
                                             std::vector<uint8_t> AParametres)
    : TCommandeModification(ADonnee, {ACS_DiffusionClient}),
      FInterface(AInterface),
      FIndiceMethode(AIndiceMethode),
      FParametres(std::move(AParametres)) {}

IPtr<IMetaInfo> TCommandeNotification::DeclarerAlias() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"),
                                         u"NO");
}

// The parameters are already serialised and go out byte for byte, without conversion to this
// formatter's encoding, unlike the article of the other command.
void TCommandeNotification::EcrireContenuCommande(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  TCommandeModification::EcrireContenuCommande(AFormatter, AFormat);
  AFormatter->EcrireGuid(FInterface);
  AFormatter->EcrireInteger(FIndiceMethode);
  const auto LTaille = static_cast<int32_t>(FParametres.size());
  AFormatter->EcrireInteger(LTaille);
  if (LTaille > 0) AFormatter->EcrireOctets(FParametres.data(), LTaille);
}

// Everything is read into locals first. A bad length or a short read leaves the interface, index
// and parameters as they were, though the base call has already changed the target.
void TCommandeNotification::LireContenuCommande(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  TCommandeModification::LireContenuCommande(AFormatter, AFormat);
  TGUID LInterface{};
  int32_t LIndice = 0;
  AFormatter->LireGuid(LInterface);
  AFormatter->LireInteger(LIndice);
  const int32_t LTaille = LireLongueurCommande(AFormatter);
  std::vector<uint8_t> LParametres(static_cast<size_t>(LTaille));
  if (LTaille > 0 && AFormatter->LireOctets(LParametres.data(), LTaille) != LTaille)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  FInterface = LInterface;
  FIndiceMethode = LIndice;
  FParametres = std::move(LParametres);
}

TS_DECLARER_COMMANDE_MODIFICATION(TCommandeNotification);

// ---------------------------------------------------------------------------
// "NOTIFICATIONS"

TNetDonneeNotification::TNetDonneeNotification(TObjetInterfacable* AOwner,
                                               TGestionnaireInvocateursMultiplesCS* AInvocateurs)
    : TCustomNetDonnee(AOwner, nullptr, 0, KNom), FInvocateurs(AInvocateurs) {}

// A command of another class, or a datum built without an invoker, is ignored silently. The result
// is nil in every case, so the caller cannot tell these from a call that was made.
void TNetDonneeNotification::ExecuterCommande(TCommandeModification* ACommande,
                                              IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  auto* LCommande = dynamic_cast<TCommandeNotification*>(ACommande);
  if (!LCommande || !FInvocateurs) return;
  // Receives the answer of the call, which is then dropped.
  TypeOctets LReponse;
  FInvocateurs->InvoquerViaProxy(LCommande->GetInterface(), LCommande->GetIndiceMethode(), LReponse,
                                 {}, LCommande->GetParametres(), nullptr);
}

}  // namespace tessaron
