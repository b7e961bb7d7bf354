// The skeleton of a base file and the minimal base stream
// (SqueletteNetFichier.h).
#include "database/SqueletteNetFichier.h"

#include <algorithm>
#include <cstring>

#include "database/InfosNetBase.h"
#include "database/ListeNetFormatterClass.h"
#include "database/NetBaseOutils.h"
#include "database/NetFormatter.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {

namespace {

// Turns a walked base file into a list of sections with block fingerprints, then uses two such
// lists to send only what changed. ConstruireSquelette lets a layout drive TConstructeurSquelette,
// which adds one element per section in file order. SerialiserEmpreintes and
// DeserialiserEmpreintes carry the client's fingerprints to FabriquerFluxMinimal, whose output
// ReconstituerFluxComplet reads back field by field, so a change to what one side writes needs the
// same change in its reader. Entries are matched to elements by position, not looked up by name,
// so the order of elements must be the same on both sides.
TS_RESOURCESTRING(RS_ProblemeIntegriteFlux, u"Problème d'intégrité du flux reconstitué");
TS_RESOURCESTRING(RS_FichierTropGrandFluxMinimal,
                  u"Le fichier de la base (%d octets) est trop grand pour un flux minimal");
TS_RESOURCESTRING(RS_FormatSansParcoursSquelette,
                  u"Le format du fichier ne permet pas d'en bâtir le squelette");

// SerialiserEmpreintes writes this first and DeserialiserEmpreintes returns no records for a
// different value, so raising it makes messages from the other version unreadable.
constexpr uint32_t KVersionMessageEmpreintes = 1;
// Largest fingerprint that a message may announce (SHA-512).
constexpr uint32_t KTailleMaxEmpreinte = 64;
// Bytes copied at a time between streams.
constexpr int64_t KTailleCopieSquelette = 65536;
// Both names leave the process: they are written into the messages, and FabriquerFluxMinimal
// compares the name of the parameters element with the one in the client's record. Renaming that
// one on one side only would make the match fail.
constexpr const char16_t* KNomCommandes = u"COMMANDES";
constexpr const char16_t* KNomParametres = u"PARAMETRES";

// Used for the trace lines alone; the stream itself carries the numeric status.
const char16_t* NomStatutSquelette(TypeStatutFluxElementSquelette AStatut) {
  switch (AStatut) {
    case SFES_CompletClient:
      return u"SFES_CompletClient";
    case SFES_PartielClient:
      return u"SFES_PartielClient";
    case SFES_CompletServeur:
      return u"SFES_CompletServeur";
    case SFES_FiltrerServeur:
      return u"SFES_FiltrerServeur";
  }
  // Reached only by a value outside the enumeration, which the switch leaves unhandled.
  return u"";
}

const char16_t* NomGenreSquelette(TypeGenreElementSquelette AGenre) {
  switch (AGenre) {
    case GES_EnteteNetFichier:
      return u"GES_EnteteNetFichier";
    case GES_EnteteNetBase:
      return u"GES_EnteteNetBase";
    case GES_ParametresBase:
      return u"GES_ParametresBase";
    case GES_NetDonnee:
      return u"GES_NetDonnee";
    case GES_Commandes:
      return u"GES_Commandes";
  }
  return u"";
}

// Turns a negative result code into an exception, so a short or damaged message unwinds to the
// caller's handler instead of leaving a half-read value in use.
void LireOuEchecSquelette(int32_t AResultat) {
  if (AResultat < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

// Reads counts, sizes and statuses as unsigned 32-bit values. They come from the message, so
// callers compare them with the remaining bytes or the skeleton before they allocate or index with
// them.
uint32_t LireCardinalSquelette(IFormatter* AFormateur) {
  uint32_t v = 0;
  LireOuEchecSquelette(AFormateur->LireLongWord(v));
  return v;
}

// ACompte bytes from the position of ASource to ADestination, by pieces.
void CopierFluxSquelette(TStream& ASource, IBinaryFormatter* ADestination, int64_t ACompte) {
  // ACompte must not be negative, which the callers check first. The buffer never exceeds 65536
  // bytes, whatever the size announced: 150000 bytes go as 65536, 65536 and 18928. For 0 the
  // buffer is empty and the loop does not run.
  std::vector<uint8_t> LTampon(static_cast<size_t>(std::min(ACompte, KTailleCopieSquelette)));
  while (ACompte > 0) {
    const int64_t n = std::min<int64_t>(ACompte, static_cast<int64_t>(LTampon.size()));
    ASource.ReadBuffer(LTampon.data(), n);
    ADestination->EcrireBuffer(LTampon.data(), static_cast<int32_t>(n));
    ACompte -= n;
  }
}

// Gives damaged content, a wrong size and a wrong digest the same error. Being noreturn, it can
// end a check without a return after it.
[[noreturn]] void EchecIntegriteFlux() {
  throw Exception(Charger(RS_ProblemeIntegriteFlux));
}

}  // namespace

// The count is the first four bytes of the stored header, taken in the machine's byte order.
// memcpy avoids reading an int32_t through a byte pointer, which alignment and aliasing rules
// forbid.
int32_t TypeEnteteNetBase::NombreNetDonnees() const {
  int32_t n = 0;
  std::memcpy(&n, Octets.data(), sizeof(n));
  return n;
}

// --- TDecoupeurDonneesBrutesStandard

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(int32_t ATailleBloc)
    : TObjetInterfacable(true), FTailleBloc(ATailleBloc > 0 ? ATailleBloc : KTailleBlocServeur) {}

// The kind is ignored: parameters and tables are cut alike. Client and server must use the same
// block size, or the fingerprints at equal block numbers cover different bytes.
void TDecoupeurDonneesBrutesStandard::Decouper(TypeGenreElementSquelette,
                                               const std::vector<uint8_t>& ADonnees,
                                               TypeTableauInfosDonneesBrute& ABlocs) {
  ABlocs.clear();
  const int64_t L = static_cast<int64_t>(ADonnees.size());
  // Rounds the division up to count the blocks. For 70000 bytes and blocks of 32768, (70000 +
  // 32767) / 32768 gives 3: two full blocks and one of 4464 bytes. Empty data gives no block.
  ABlocs.reserve(static_cast<size_t>((L + FTailleBloc - 1) / FTailleBloc));
  for (int64_t LDebut = 0, i = 0; LDebut < L; LDebut += FTailleBloc, ++i) {
    TypeInfosDonneesBrute b;
    b.Ordre = static_cast<int32_t>(i);
    // Relative to the element, not to the file; whoever reads the block from the file must add the
    // element's Debut.
    b.Debut = LDebut;
    b.Taille = std::min<int64_t>(FTailleBloc, L - LDebut);
    const TypeEmpreinteSHA256 e =
        CalculerSHA256(ADonnees.data() + LDebut, static_cast<size_t>(b.Taille));
    b.Empreinte.assign(e.begin(), e.end());
    ABlocs.push_back(std::move(b));
  }
}

// --- TElementSquelette

TElementSquelette::TElementSquelette(UString ANom, IDecoupeurDonneesBrutes* ADecoupeur,
                                     TStream* AFlux, int64_t ATaille, int64_t ADebut,
                                     TypeGenreElementSquelette AGenre)
    : FDebut(ADebut), FTaille(ATaille), FNom(std::move(ANom)), FGenre(AGenre) {
  // Without a cutter or a stream the element keeps only its name, kind and extent; nothing is read
  // and the bounds are not checked here. The commands element is made this way.
  if (!ADecoupeur || !AFlux) return;
  // The size is compared with what remains after ADebut rather than adding the two, since a sum of
  // large values from a file could overflow. ADebut is tested first, so the subtraction cannot go
  // negative.
  if (ATaille < 0 || ADebut < 0 || ADebut > AFlux->GetSize() || ATaille > AFlux->GetSize() - ADebut)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  // The builder has already moved the stream to the end of the section when it creates the
  // element. Reading the content moves it again, so without this the layout would resume its walk
  // at the wrong place.
  const int64_t LPosition = AFlux->GetPosition();
  try {
    std::vector<uint8_t> LOctets(static_cast<size_t>(ATaille));
    AFlux->SetPosition(ADebut);
    AFlux->ReadBuffer(LOctets.data(), ATaille);
    ADecoupeur->Decouper(AGenre, LOctets, FInfosDonneesBrute);
  } catch (...) {
    AFlux->SetPosition(LPosition);
    throw;
  }
  AFlux->SetPosition(LPosition);
}

// --- TSqueletteNetFichier

int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
  // The empty set is the default argument, so a plain GetNombreElements() also counts the commands
  // element. Loops over GetElement rely on that.
  if (AGenres.EstVide()) return static_cast<int32_t>(FElementsSquelette.size());
  return static_cast<int32_t>(
      std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                    [&](const auto& e) { return AGenres.Contient(e->Genre()); }));
}

void TSqueletteNetFichier::AjouterElement(std::unique_ptr<TElementSquelette> AElement) {
  FElementsSquelette.push_back(std::move(AElement));
}

// --- TConstructeurSquelette

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier& ASquelette,
                                               IDecoupeurDonneesBrutes* ADecoupeur)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeur) {
  // Without a cutter the size stays 0, matching elements that have no blocks.
  if (ADecoupeur)
    FSquelette.FTailleEmpreinte = static_cast<uint32_t>(ADecoupeur->GetTailleEmpreinte());
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEntete,
                                                bool AGestionEnteteNetBase,
                                                const TypeVersion& AVersionBase,
                                                TypeProduitCorvalis AProduit,
                                                const TypeEnteteNetBase& AEnteteNetBase) {
  // The headers are kept as values and get no element and no fingerprint. FabriquerFluxMinimal
  // therefore takes their bytes from its caller and sends them in full each time.
  FSquelette.FEnteteNetFichier = AEntete;
  FSquelette.FGestionEnteteNetBase = AGestionEnteteNetBase;
  FSquelette.FVersionBase = AVersionBase;
  FSquelette.FProduitEcrivain = AProduit;
  FSquelette.FEnteteNetBase = AEnteteNetBase;
}

// Must run before the element is added: when the range is refused, the exception leaves the
// skeleton without it.
void TConstructeurSquelette::AvancerJusqua(IFormatter* AFormateur, int64_t ADebut, int64_t AFin) {
  TStream* f = AFormateur->GetFlux();
  if (ADebut < 0 || AFin < ADebut || AFin > f->GetSize())
    throw EReadError(Charger(RS_ErreurLectureFlux));
  f->SetPosition(AFin);
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormateur, int64_t ATaille,
                                                 int64_t ATailleEntete, int64_t ADebut) {
  // Negative sizes are refused one by one, because a negative size could be hidden in the sum by a
  // positive one and still give a plausible end.
  if (ATaille < 0 || ATailleEntete < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  // Unlike tables and commands, the start is the argument ADebut and not FPositionSignature.
  const int64_t LFin = ADebut + ATailleEntete + ATaille;
  AvancerJusqua(AFormateur, ADebut, LFin);
  FSquelette.AjouterElement(std::make_unique<TElementSquelette>(
      KNomParametres, FDecoupeurDonneesBrutes.get(), AFormateur->GetFlux(), LFin - ADebut, ADebut,
      GES_ParametresBase));
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormateur, const UString& ANom,
                                            int64_t ATailleNetDonnee, int64_t ATailleEntete,
                                            int64_t APositionEntete) {
  // The section's header cannot start before its signature, so a smaller position means that the
  // layout did not update FPositionSignature or that the file is damaged.
  if (ATailleNetDonnee < 0 || ATailleEntete < 0 || APositionEntete < FPositionSignature)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  // The end is counted from the header, the element from the signature in front of it. With the
  // signature at 500, the header at 504, 20 header bytes and 100 content bytes, the end is 624 and
  // the element holds 124 bytes from 500.
  const int64_t LFin = APositionEntete + ATailleEntete + ATailleNetDonnee;
  AvancerJusqua(AFormateur, FPositionSignature, LFin);
  FSquelette.AjouterElement(std::make_unique<TElementSquelette>(
      ANom, FDecoupeurDonneesBrutes.get(), AFormateur->GetFlux(), LFin - FPositionSignature,
      FPositionSignature, GES_NetDonnee));
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormateur, int64_t ATailleCommande,
                                           int64_t ATailleEntete, int64_t APositionEntete) {
  if (ATailleCommande < 0 || ATailleEntete < 0 || APositionEntete < FPositionSignature)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  const int64_t LFin = APositionEntete + ATailleEntete + ATailleCommande;
  AvancerJusqua(AFormateur, FPositionSignature, LFin);
  if (!FElementCommandes) {
    // Passing no cutter and no stream keeps the commands without blocks, so they are never
    // compared: the server sends them whole.
    auto e = std::make_unique<TElementSquelette>(KNomCommandes, nullptr, nullptr,
                                                 LFin - FPositionSignature, FPositionSignature,
                                                 GES_Commandes);
    // This pointer stays valid as the skeleton grows, because its list holds the elements through
    // unique_ptr and only the pointers move.
    FElementCommandes = e.get();
    FSquelette.AjouterElement(std::move(e));
    return;
  }
  // Adds the span from this command's signature to its end, which is why the layout must move the
  // signature position after each command. A first command over 1000..1200 and a second over
  // 1200..1300 give 200 + 100 = 300 bytes; with the position left at 1000, the first 200 bytes
  // would count twice.
  FElementCommandes->Agrandir(LFin - FPositionSignature);
}

std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IFormatter* AFormateur,
                                                          IDecoupeurDonneesBrutes* ADecoupeur) {
  // Tested before the stream is touched, so a layout that cannot walk leaves the position
  // unchanged.
  auto LParcours = Supports<IParcoursSquelette>(AFormateur);
  if (!LParcours) throw EInvalidOperation(Charger(RS_FormatSansParcoursSquelette));
  TStream* f = AFormateur->GetFlux();
  const int64_t LPosition = f->GetPosition();
  auto LSquelette = std::make_unique<TSqueletteNetFichier>();
  try {
    TConstructeurSquelette LConstructeur(*LSquelette, ADecoupeur);
    // The walk starts from the file header wherever the caller had left the stream.
    f->SetPosition(0);
    LParcours->ParcourirSquelette(LConstructeur);
  } catch (...) {
    f->SetPosition(LPosition);
    throw;
  }
  f->SetPosition(LPosition);
  return LSquelette;
}

std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IFichierNetBase* AFichier,
                                                          IDecoupeurDonneesBrutes* ADecoupeur) {
  // A container without a base, a base without a list and a list without a matching layout all end
  // with a nil class, hence with the same unknown-format error.
  INetBaseFichier* LBase = AFichier->GetNetBase();
  IPtr<IListeNetFormatterClass> LListe = LBase ? LBase->GetListeNetFormatterClass() : nullptr;
  TNetFormatterClass LClasse = LListe ? LListe->ChercherFormatter(AFichier) : nullptr;
  if (!LClasse)
    throw EExceptionFormatFichierInconnu(
        outils_netbase::ErreurTexte(Charger(RS_NetFichierFormatInconnu)));
  // The layout is owned here and released on return. The skeleton can outlive it because its
  // elements hold copied values and fingerprints, not the stream.
  TNetFormatterPossede LFormateur = LClasse->Creer(AFichier);
  return ConstruireSquelette(LFormateur.get(), ADecoupeur);
}

// --- Copies

void CopierBloc(IFormatter* ASource, IBinaryFormatter* ADestination, bool AAvecTaille,
                int64_t ATaille, int64_t APosition) {
  TStream* f = ASource->GetFlux();
  if (ATaille < 0 || APosition < 0 || APosition > f->GetSize() ||
      ATaille > f->GetSize() - APosition)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  // Written only after the range check, so a refused block leaves no lone size in the destination.
  if (AAvecTaille) ADestination->EcrireLongWord(static_cast<uint32_t>(ATaille));
  // The position is not put back: the source ends just after the copied block. Callers that mix
  // this with sequential reads of the same stream must allow for it.
  f->SetPosition(APosition);
  CopierFluxSquelette(*f, ADestination, ATaille);
}

void CopierBlocDimensionne(IFormatter* ASource, IBinaryFormatter* ADestination) {
  // Works from the current position and leaves the source after the block, ready for the next
  // field of the message. The announced size is compared with the remaining bytes before anything
  // is written.
  const uint32_t LTaille = LireCardinalSquelette(ASource);
  TStream* f = ASource->GetFlux();
  if (static_cast<int64_t>(LTaille) > f->Restant()) throw EReadError(Charger(RS_ErreurLectureFlux));
  CopierFluxSquelette(*f, ADestination, LTaille);
}

// --- Fingerprints

std::vector<uint8_t> TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(
    const TSqueletteNetFichier& ASquelette) {
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  b->EcrireLongWord(KVersionMessageEmpreintes);
  b->EcrireLongWord(ASquelette.FTailleEmpreinte);
  // The count is written before the records, and the reader relies on it to know where they stop.
  // The loop below ends once that many are out.
  const int32_t E = ASquelette.GetNombreElements({GES_ParametresBase, GES_NetDonnee});
  b->EcrireLongWord(static_cast<uint32_t>(E));
  int32_t LEcrits = 0;
  for (int32_t i = 0; i < ASquelette.GetNombreElements() && LEcrits < E; ++i) {
    const TElementSquelette& e = ASquelette.GetElement(i);
    // Commands have no blocks to compare. FabriquerFluxMinimal expects their absence and subtracts
    // one from its element count for them.
    if (e.Genre() == GES_Commandes) continue;
    ++LEcrits;
    b->EcrireString(e.Nom());
    b->EcrireLongWord(e.Genre());
    b->EcrireLongWord(static_cast<uint32_t>(e.GetNombreEmpreintes()));
    for (const TypeInfosDonneesBrute& d : e.InfosDonneesBrute()) {
      // Every block's fingerprint has the skeleton's size.
      std::vector<uint8_t> LEmpreinte = d.Empreinte;
      // Pads with zeros or cuts to the announced size. The reader takes exactly that many bytes
      // per block, so one fingerprint of another length would shift every field after it.
      LEmpreinte.resize(ASquelette.FTailleEmpreinte);
      b->EcrireBuffer(LEmpreinte.data(), static_cast<int32_t>(LEmpreinte.size()));
    }
  }
  return f.Octets();
}

TypeTableauEmpreintesElementSquelette TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(
    IFormatter* AFormateur, uint32_t& ATailleEmpreinte, const TSqueletteNetFichier* AAttendu) {
  // An empty result stands for a refused message as well as for a message of zero records; the
  // caller cannot tell them apart from the result alone.
  TypeTableauEmpreintesElementSquelette r;
  try {
    TStream* f = AFormateur->GetFlux();
    if (LireCardinalSquelette(AFormateur) != KVersionMessageEmpreintes) return {};
    const uint32_t LTaille = LireCardinalSquelette(AFormateur);
    if (LTaille > KTailleMaxEmpreinte) return {};
    // Set before the comparison with AAttendu, so the caller learns the announced size even when
    // it does not match. It is left untouched when the version or the size limit refuses the
    // message.
    ATailleEmpreinte = LTaille;
    if (AAttendu && LTaille != AAttendu->FTailleEmpreinte) return {};
    // Checked against the remaining bytes before the reserve below: with 120 bytes left, a count
    // above 10 is refused, so a false count cannot cause a large allocation.
    const uint32_t E = LireCardinalSquelette(AFormateur);
    // A record holds at least its name's count, its kind and its block count.
    if (E > f->Restant() / 12) return {};
    // The minimal stream wants one record per element but the commands.
    if (AAttendu &&
        static_cast<int64_t>(E) != AAttendu->GetNombreElements() -
                                       (AAttendu->GetNombreElements({GES_Commandes}) > 0 ? 1 : 0))
      return {};
    r.reserve(E);
    for (uint32_t i = 0; i < E; ++i) {
      TypeEmpreinteElementSquelette e;
      LireOuEchecSquelette(AFormateur->LireString(e.Nom));
      const uint32_t LGenre = LireCardinalSquelette(AFormateur);
      // Refused before the cast, which would otherwise cut the value to the enumeration's one
      // byte: 259 would become 3, GES_NetDonnee.
      if (LGenre > GES_Commandes) return {};
      e.Genre = static_cast<TypeGenreElementSquelette>(LGenre);
      const uint32_t n = LireCardinalSquelette(AFormateur);
      // Dividing the remaining bytes avoids the overflow that n * LTaille could give in 32 bits,
      // and the test for 0 comes first to prevent a division by zero. With 100 bytes left and
      // fingerprints of 32, at most 3 are accepted.
      if (n > 0 && (LTaille == 0 || n > f->Restant() / LTaille)) return {};
      uint32_t LGardes = n;
      if (AAttendu) {
        const int64_t LBlocs =
            i < static_cast<uint32_t>(AAttendu->GetNombreElements())
                ? AAttendu->GetElement(static_cast<int32_t>(i)).GetNombreEmpreintes()
                : 0;
        // Record i is paired with element i of the server. If it announces 10 fingerprints of 32
        // bytes and the element has 4 blocks, 4 are kept and 6 * 32 = 192 bytes are passed over,
        // leaving the stream at the next record.
        LGardes = static_cast<uint32_t>(std::min<int64_t>(n, LBlocs));
      }
      e.Empreintes.resize(LGardes);
      for (auto& LEmpreinte : e.Empreintes) {
        LEmpreinte.resize(LTaille);
        LireOuEchecSquelette(
            AFormateur->LireOctets(LEmpreinte.data(), static_cast<int32_t>(LTaille)));
      }
      // The blocks no element of the skeleton has: checked above, skipped.
      if (LGardes < n)
        f->SetPosition(f->GetPosition() + static_cast<int64_t>(n - LGardes) * LTaille);
      r.push_back(std::move(e));
    }
  } catch (const Exception&) {
    // Drops the records already read: a message cut short in its last record yields nothing rather
    // than a partial list.
    return {};
  }
  return r;
}

// --- Minimal stream

bool TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
    IBinaryFormatter* AFormateurDest, IFormatter* AFormateurBaseServeur, TTraceFluxMinimal* ATrace,
    const std::vector<uint8_t>& AFluxEntete, const std::vector<UString>& ANetDonneesAFiltrer,
    const TypeTableauEmpreintesElementSquelette& AArrayEmpreintesClient,
    const TSqueletteNetFichier& ASqueletteServeur) {
  auto Tracer = [&](const UString& ALigne) {
    if (ATrace) ATrace->push_back(ALigne);
  };
  TStream* LFichier = AFormateurBaseServeur->GetFlux();
  const int64_t LTailleFichier = LFichier->GetSize();
  // 4294967295 bytes is the largest size accepted. Past this check, the file's size and the sizes
  // of sections inside it fit the 32-bit fields written below.
  if (LTailleFichier > 0xFFFFFFFFll)
    throw EWriteError(Format(RS_FichierTropGrandFluxMinimal, {LTailleFichier}));

  const int32_t N = ASqueletteServeur.GetNombreElements();
  const bool C = ASqueletteServeur.GetNombreElements({GES_Commandes}) > 0;
  // The client sends no record for the commands. With 6 elements of which one is the commands, 5
  // records are expected; another count is refused before anything is written.
  if (static_cast<int64_t>(AArrayEmpreintesClient.size()) != N - (C ? 1 : 0)) return false;

  bool T = false;
  int64_t LDebutCommandes = 0;
  // When the skeleton has no commands element, bytes after its last element are treated as
  // commands. If that element starts at 9000 with 500 bytes and the file has 10000, the last 500
  // bytes are sent from 9500. With no element there is no end to measure from.
  if (!C && N > 0) {
    const TElementSquelette& d = ASqueletteServeur.GetElement(N - 1);
    const int64_t LFin = d.Debut() + d.Taille();
    if (LFin < LTailleFichier) {
      T = true;
      LDebutCommandes = LFin;
    }
  }
  Tracer(UString(u"CommandesDansSqueletteServeur = ") + (C ? u"-1" : u"0"));
  Tracer(UString(u"CommandesDansFichierServeur = ") + (T ? u"-1" : u"0"));

  // Size that the rebuilt file must have. It starts as the whole file, headers included, so
  // AFluxEntete must be as long as the headers it replaces or the client's size check fails.
  int64_t LTotal = LTailleFichier;
  AFormateurDest->EcrireLongWord(static_cast<uint32_t>(AFluxEntete.size()));
  AFormateurDest->EcrireBuffer(AFluxEntete.data(), static_cast<int32_t>(AFluxEntete.size()));
  // The client loops on this count, so it must equal the entries written. Commands found only in
  // the file's tail have no element and add one; a commands element is already in N.
  AFormateurDest->EcrireLongWord(static_cast<uint32_t>(N + (T ? 1 : 0)));

  for (int32_t i = 0; i < N; ++i) {
    const TElementSquelette& e = ASqueletteServeur.GetElement(i);
    // Its entry is held back and written after the loop, from its start to the end of the file.
    if (e.Genre() == GES_Commandes) {
      LDebutCommandes = e.Debut();
      continue;
    }
    Tracer(u"ElementSquelette");
    Tracer(Format(u"Nom    %s", {e.Nom()}));
    Tracer(Format(u"Genre  %s", {UString(NomGenreSquelette(e.Genre()))}));
    Tracer(Format(u"Taille %d bytes", {e.Taille()}));
    TypeStatutFluxElementSquelette LStatut = SFES_CompletClient;
    std::vector<int32_t> LDifferents;
    // Only tables can be filtered; a listed name has no effect on the parameters. The client's
    // record for a filtered table is not examined.
    if (e.Genre() == GES_NetDonnee &&
        std::find(ANetDonneesAFiltrer.begin(), ANetDonneesAFiltrer.end(), e.Nom()) !=
            ANetDonneesAFiltrer.end()) {
      LStatut = SFES_FiltrerServeur;
      // The client will not have these bytes: a file of 100000 with a filtered table of 30000 must
      // be rebuilt to 70000.
      LTotal -= e.Taille();
    } else {
      if (static_cast<size_t>(i) >= AArrayEmpreintesClient.size()) return false;
      const TypeEmpreinteElementSquelette& c = AArrayEmpreintesClient[static_cast<size_t>(i)];
      // Records are matched by position, so a table added, removed or moved on one side ends the
      // attempt here. Entries may already have been written by then.
      if (c.Nom != e.Nom() || c.Genre != e.Genre()) return false;
      const uint32_t LTaille = ASqueletteServeur.FTailleEmpreinte;
      for (int32_t k = 0; k < e.GetNombreEmpreintes(); ++k) {
        const std::vector<uint8_t>& s = e.InfosDonneesBrute()[static_cast<size_t>(k)].Empreinte;
        // A block that the client's copy does not have counts as different, so it is sent when the
        // table has grown.
        bool LDiffere = static_cast<size_t>(k) >= c.Empreintes.size();
        if (!LDiffere) {
          const std::vector<uint8_t>& LClient = c.Empreintes[static_cast<size_t>(k)];
          // The lengths are tested first to keep memcmp within both buffers; a fingerprint that is
          // too short counts as different.
          LDiffere = LClient.size() < LTaille || s.size() < LTaille ||
                     std::memcmp(LClient.data(), s.data(), LTaille) != 0;
        }
        if (LDiffere) LDifferents.push_back(k);
      }
      // For 4 blocks, none different leaves the client's copy in use, blocks 1 and 3 different
      // send those two, and all 4 different send the element in one piece without block numbers.
      // An element of a single block is thus never partial.
      if (LDifferents.empty())
        LStatut = SFES_CompletClient;
      else if (static_cast<int32_t>(LDifferents.size()) == e.GetNombreEmpreintes())
        LStatut = SFES_CompletServeur;
      else
        LStatut = SFES_PartielClient;
    }
    Tracer(UString(u"Statut = ") + NomStatutSquelette(LStatut));
    // Written for filtered and unchanged elements too: the client uses the entry's position as the
    // index in its own skeleton, so a missing entry would shift the later ones.
    AFormateurDest->EcrireString(e.Nom());
    AFormateurDest->EcrireLongWord(LStatut);
    if (LStatut == SFES_PartielClient) {
      Tracer(Format(u"NombreEmpreintesServeur = %d", {e.GetNombreEmpreintes()}));
      Tracer(Format(u"NombreOrdreEmpreintesDifferentes = %d",
                    {static_cast<int32_t>(LDifferents.size())}));
      // The total lets the client know how many blocks to end with, the second number how many
      // follow. Each follows as number, size and bytes, in the ascending order in which
      // LDifferents was filled; the rebuild refuses another order.
      AFormateurDest->EcrireLongWord(static_cast<uint32_t>(e.GetNombreEmpreintes()));
      AFormateurDest->EcrireLongWord(static_cast<uint32_t>(LDifferents.size()));
      for (int32_t k : LDifferents) {
        const TypeInfosDonneesBrute& d = e.InfosDonneesBrute()[static_cast<size_t>(k)];
        Tracer(Format(u"Ordre = %d", {k}));
        Tracer(Format(u"Taille = %d bytes", {d.Taille}));
        AFormateurDest->EcrireLongWord(static_cast<uint32_t>(k));
        CopierBloc(AFormateurBaseServeur, AFormateurDest, true, d.Taille, e.Debut() + d.Debut);
      }
    } else if (LStatut == SFES_CompletServeur) {
      CopierBloc(AFormateurBaseServeur, AFormateurDest, true, e.Taille(), e.Debut());
    }
  }

  // Still 0 when neither the skeleton nor the file's tail has commands.
  if (LDebutCommandes != 0) {
    Tracer(KNomCommandes);
    Tracer(Format(u"Taille commandes = %d bytes", {LTailleFichier - LDebutCommandes}));
    AFormateurDest->EcrireString(KNomCommandes);
    AFormateurDest->EcrireLongWord(SFES_CompletServeur);
    // Runs to the end of the file rather than for the element's own size, in line with LTotal,
    // which counts the file to its end.
    CopierBloc(AFormateurBaseServeur, AFormateurDest, true, LTailleFichier - LDebutCommandes,
               LDebutCommandes);
  }
  AFormateurDest->EcrireLongWord(static_cast<uint32_t>(LTotal));
  const bool LAvecMD5 = ANetDonneesAFiltrer.empty() &&
                        OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet;
  // The flag is written in both cases because the client reads it in both. With a filtered table
  // the rebuilt file differs from the server's on purpose, so a digest of the server's file could
  // not match.
  AFormateurDest->EcrireBooleen(LAvecMD5);
  if (LAvecMD5) {
    const std::array<uint8_t, 16> LEmpreinte = CalculerMD5Flux(*LFichier).Octets();
    AFormateurDest->EcrireBuffer(LEmpreinte.data(), 16);
  }
  return true;
}

// --- Rebuild

std::vector<uint8_t> TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(
    const std::vector<uint8_t>& AFluxMinimalServeur, IFormatter* AFormatterCacheClient,
    const TSqueletteNetFichier& ASqueletteClient) {
  TMemoryStream LEntree(AFluxMinimalServeur);
  auto s = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LEntree);
  TMemoryStream LSortie;
  auto o = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
  try {
    // The first field is the block of headers, copied as received to the start of the output.
    CopierBlocDimensionne(s.get(), o.get());
    // Limited by the remaining bytes: with 80 left, at most 10 entries can follow.
    const uint32_t LNombre = LireCardinalSquelette(s.get());
    // An entry holds at least its name's count and its status.
    if (LNombre > LEntree.Restant() / 8) EchecIntegriteFlux();
    for (uint32_t i = 0; i < LNombre; ++i) {
      UString LNom;
      LireOuEchecSquelette(s->LireString(LNom));
      const uint32_t LStatut = LireCardinalSquelette(s.get());
      switch (LStatut) {
        // The index is checked because it comes from the message's count, while the bytes come
        // from the client's own skeleton and cached file.
        case SFES_CompletClient: {
          if (i >= static_cast<uint32_t>(ASqueletteClient.GetNombreElements()))
            EchecIntegriteFlux();
          const TElementSquelette& e = ASqueletteClient.GetElement(static_cast<int32_t>(i));
          CopierBloc(AFormatterCacheClient, o.get(), false, e.Taille(), e.Debut());
          break;
        }
        case SFES_PartielClient: {
          if (i >= static_cast<uint32_t>(ASqueletteClient.GetNombreElements()))
            EchecIntegriteFlux();
          const TElementSquelette& e = ASqueletteClient.GetElement(static_cast<int32_t>(i));
          const TypeTableauInfosDonneesBrute& LBlocs = e.InfosDonneesBrute();
          // Copies the client's blocks ADe up to but not including AA. An empty range is accepted
          // even past the client's last block, which happens when the server's element is longer
          // and its extra blocks are all in the message.
          auto CopierClient = [&](uint32_t ADe, uint32_t AA) {
            if (ADe < AA && AA > LBlocs.size()) EchecIntegriteFlux();
            for (uint32_t c = ADe; c < AA; ++c)
              CopierBloc(AFormatterCacheClient, o.get(), false, LBlocs[c].Taille,
                         e.Debut() + LBlocs[c].Debut);
          };
          const uint32_t S = LireCardinalSquelette(s.get());
          const uint32_t D = LireCardinalSquelette(s.get());
          // There cannot be more changed blocks than blocks.
          if (D > S) EchecIntegriteFlux();
          uint32_t c = 0;
          for (uint32_t j = 0; j < D; ++j) {
            const uint32_t k = LireCardinalSquelette(s.get());
            // k must not go back below the next block due, which refuses duplicates and descending
            // numbers; otherwise blocks would be written twice or out of place.
            if (k < c || k >= S) EchecIntegriteFlux();
            // Fills the gap before the received block with the client's own. With S = 5 and blocks
            // 1 and 3 received, the output is client 0, server 1, client 2, server 3, then client
            // 4 from the call after the loop.
            CopierClient(c, k);
            CopierBlocDimensionne(s.get(), o.get());
            c = k + 1;
          }
          CopierClient(c, S);
          break;
        }
        case SFES_CompletServeur:
          CopierBlocDimensionne(s.get(), o.get());
          break;
        // Nothing follows the status and nothing is written; the server has already taken the size
        // off the total.
        case SFES_FiltrerServeur:
          break;
        default:
          EchecIntegriteFlux();
      }
    }
    const uint32_t LTotal = LireCardinalSquelette(s.get());
    // Compared even when no digest follows, which makes it the only check of the result as a whole
    // when tables were filtered.
    if (LSortie.GetSize() != static_cast<int64_t>(LTotal)) EchecIntegriteFlux();
    bool LAvecMD5 = false;
    LireOuEchecSquelette(s->LireBooleen(LAvecMD5));
    if (LAvecMD5) {
      std::array<uint8_t, 16> LAttendue{};
      LireOuEchecSquelette(s->LireBuffer(LAttendue.data(), 16));
      if (CalculerMD5Octets(LSortie.Octets()).Octets() != LAttendue) EchecIntegriteFlux();
    }
  } catch (const EStreamError&) {
    // Read failures, in the message or in the cached file, become the same integrity error as the
    // checks above, so the caller has one case to handle.
    EchecIntegriteFlux();
  }
  return std::move(LSortie.Octets());
}

}  // namespace tessaron
