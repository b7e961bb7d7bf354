// The skeleton of a base file and the minimal base stream.
//
// A base file is its file header, its base header, the parameters section,
// one section per stored table and the stored commands. Its skeleton keeps
// the two headers as values and every later section as an element (start,
// size, name, kind), cut into fixed-size blocks each with a fingerprint.
// A client that keeps a copy of the base sends the fingerprints of its copy
// (SerialiserEmpreintes); the server answers with the minimal stream, which
// holds only the blocks whose fingerprints differ (FabriquerFluxMinimal); the
// client rebuilds the whole file from its copy and that stream and checks it
// (ReconstituerFluxComplet). Both message forms are fixed by the clients.
//
// The skeleton is built by the layout that reads the base file: a layout that
// implements IParcoursSquelette walks the file's sections without reading
// their content and calls the builder (TConstructeurSquelette) for each.
// Everything here is plain data over streams; no thread of its own.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TStream;

enum TypeGenreElementSquelette : uint8_t {
  GES_EnteteNetFichier,
  GES_EnteteNetBase,
  GES_ParametresBase,
  GES_NetDonnee,
  GES_Commandes,
};

// A set of kinds, one bit per kind.
class TypeGenresElementSquelette {
 public:
  TypeGenresElementSquelette() = default;
  TypeGenresElementSquelette(std::initializer_list<TypeGenreElementSquelette> AGenres) {
    for (auto g : AGenres) FBits |= static_cast<uint8_t>(1u << g);
  }
  bool Contient(TypeGenreElementSquelette AGenre) const { return (FBits >> AGenre) & 1u; }
  bool EstVide() const { return FBits == 0; }

 private:
  uint8_t FBits = 0;
};

enum TypeStatutFluxElementSquelette : uint8_t {
  SFES_CompletClient,   // the client's copy of the element is right
  SFES_PartielClient,   // some blocks differ
  SFES_CompletServeur,  // the whole element comes from the server
  SFES_FiltrerServeur,  // the element is left out of the stream
};

// One block of an element: its number from 0, fingerprint, offset in the
// element and size.
struct TypeInfosDonneesBrute {
  int32_t Ordre = 0;
  std::vector<uint8_t> Empreinte;
  int64_t Debut = 0;
  int64_t Taille = 0;
};
using TypeTableauInfosDonneesBrute = std::vector<TypeInfosDonneesBrute>;

// The client's view of one element: one fingerprint per block, in block order.
struct TypeEmpreinteElementSquelette {
  UString Nom;
  TypeGenreElementSquelette Genre = GES_ParametresBase;
  std::vector<std::vector<uint8_t>> Empreintes;
};
using TypeTableauEmpreintesElementSquelette = std::vector<TypeEmpreinteElementSquelette>;

// The first bytes of a base file.
struct TypeEnteteNetFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
};

// The 48-byte base header as stored (count of stored tables first).
struct TypeEnteteNetBase {
  std::array<uint8_t, 48> Octets{};
  int32_t NombreNetDonnees() const;
};

// Cuts an element's bytes into blocks with their fingerprints.
struct IDecoupeurDonneesBrutes : public virtual IInterface {
  TS_INTERFACE(IDecoupeurDonneesBrutes, "{6E0C2F1B-7A3D-4C58-9E21-B84D5F3A7C90}");
  virtual int32_t GetTailleEmpreinte() = 0;
  virtual void Decouper(TypeGenreElementSquelette AGenre, const std::vector<uint8_t>& ADonnees,
                        TypeTableauInfosDonneesBrute& ABlocs) = 0;
};

// Blocks of TailleBloc bytes (the last shorter), SHA-256 fingerprints.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable,
                                        public virtual IDecoupeurDonneesBrutes {
 public:
  TS_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
  TS_INTERFACES(IDecoupeurDonneesBrutes)
  // The block size of the server.
  static constexpr int32_t KTailleBlocServeur = 32768;
  // ATailleBloc > 0.
  explicit TDecoupeurDonneesBrutesStandard(int32_t ATailleBloc = KTailleBlocServeur);
  int32_t GetTailleEmpreinte() override { return 32; }
  void Decouper(TypeGenreElementSquelette AGenre, const std::vector<uint8_t>& ADonnees,
                TypeTableauInfosDonneesBrute& ABlocs) override;
  int32_t TailleBloc() const { return FTailleBloc; }

 private:
  int32_t FTailleBloc;
};

class TElementSquelette {
 public:
  // With a cutter, reads the element's ASize bytes at ADebut of AFlux (its
  // position put back afterwards, also on failure) and keeps their blocks.
  // Raises EReadError when the stream does not hold them.
  TElementSquelette(UString ANom, IDecoupeurDonneesBrutes* ADecoupeur, TStream* AFlux,
                    int64_t ATaille, int64_t ADebut, TypeGenreElementSquelette AGenre);

  int64_t Debut() const { return FDebut; }
  int64_t Taille() const { return FTaille; }
  const UString& Nom() const { return FNom; }
  TypeGenreElementSquelette Genre() const { return FGenre; }
  int32_t GetNombreEmpreintes() const { return static_cast<int32_t>(FInfosDonneesBrute.size()); }
  const TypeTableauInfosDonneesBrute& InfosDonneesBrute() const { return FInfosDonneesBrute; }
  // The commands element grows as further commands are met.
  void Agrandir(int64_t ADelta) { FTaille += ADelta; }

 private:
  int64_t FDebut;
  int64_t FTaille;
  UString FNom;
  TypeGenreElementSquelette FGenre;
  TypeTableauInfosDonneesBrute FInfosDonneesBrute;
};

class TSqueletteNetFichier {
 public:
  TSqueletteNetFichier() = default;

  // The elements whose kind is in AGenres; every element for the empty set.
  int32_t GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;
  // Takes AElement over.
  void AjouterElement(std::unique_ptr<TElementSquelette> AElement);
  // By position from 0.
  const TElementSquelette& GetElement(int32_t AIndice) const {
    return *FElementsSquelette.at(AIndice);
  }
  TElementSquelette& GetElement(int32_t AIndice) { return *FElementsSquelette.at(AIndice); }

  TypeEnteteNetFichier FEnteteNetFichier;
  bool FGestionEnteteNetBase = false;
  TypeProduitCorvalis FProduitEcrivain{};
  TypeVersion FVersionBase;
  TypeEnteteNetBase FEnteteNetBase;
  // The fingerprint size of its blocks; 0 when built without a cutter.
  uint32_t FTailleEmpreinte = 0;

 private:
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
};

// Builds a skeleton while a layout walks a base file. Every size and
// position comes from the file: an element that would reach past the end of
// the stream, or a negative size, raises EReadError and adds nothing.
class TConstructeurSquelette {
 public:
  // With a cutter, the skeleton's fingerprint size becomes the cutter's.
  TConstructeurSquelette(TSqueletteNetFichier& ASquelette, IDecoupeurDonneesBrutes* ADecoupeur);

  // The position at which the next section's signature starts: set by the
  // layout before each section and after each command.
  void SetPositionSignature(int64_t APosition) { FPositionSignature = APosition; }

  void GererEnteteFichier(const TypeEnteteNetFichier& AEntete, bool AGestionEnteteNetBase,
                          const TypeVersion& AVersionBase, TypeProduitCorvalis AProduit,
                          const TypeEnteteNetBase& AEnteteNetBase);
  // The element "PARAMETRES" from ADebut (the signature), ATailleEntete +
  // ATaille bytes; the stream then moves past the ATaille parameter bytes.
  void GererParametresBase(IFormatter* AFormateur, int64_t ATaille, int64_t ATailleEntete,
                           int64_t ADebut);
  // The element named after the table, from the signature position to the
  // end of its content; the stream then moves past the content.
  void GererNetDonnee(IFormatter* AFormateur, const UString& ANom, int64_t ATailleNetDonnee,
                      int64_t ATailleEntete, int64_t APositionEntete);
  // One "COMMANDES" element spans every command, without blocks.
  void GererCommande(IFormatter* AFormateur, int64_t ATailleCommande, int64_t ATailleEntete,
                     int64_t APositionEntete);

 private:
  // Checks that [ADebut, AFin) lies in the stream, then moves to AFin.
  static void AvancerJusqua(IFormatter* AFormateur, int64_t ADebut, int64_t AFin);

  TSqueletteNetFichier& FSquelette;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  int64_t FPositionSignature = 0;
  TElementSquelette* FElementCommandes = nullptr;
};

// A layout of base files that can walk a file's sections for a skeleton.
struct IParcoursSquelette : public virtual IInterface {
  TS_INTERFACE(IParcoursSquelette, "{0B5F8E3A-1C2D-4E6F-A7B8-93C4D5E6F718}");
  // From the start of the stream: the headers, then every section, each
  // given to the builder, which moves past its content. Raises on a file
  // the layout cannot walk.
  virtual void ParcourirSquelette(TConstructeurSquelette& AConstructeur) = 0;
};

// The skeleton of the base file read by AFormateur (a layout implementing
// IParcoursSquelette; EInvalidOperation otherwise); the stream's position is
// put back afterwards, also on failure.
std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IFormatter* AFormateur,
                                                          IDecoupeurDonneesBrutes* ADecoupeur);

struct IFichierNetBase;

// The skeleton of the open file of a base-file container, walked by the
// layout that reads it (found by its signature through the base's list of
// layouts). Raises EExceptionFormatFichierInconnu when no layout reads it,
// EInvalidOperation when the file is closed or its layout cannot walk it.
std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IFichierNetBase* AFichier,
                                                          IDecoupeurDonneesBrutes* ADecoupeur);

// A line of trace of the minimal stream; nil for none.
using TTraceFluxMinimal = std::vector<UString>;

class TUtilitairesSqueletteNetFichier {
 public:
  // The fingerprint message of a skeleton.
  static std::vector<uint8_t> SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette);
  // The records of a fingerprint message; empty for another version or a
  // message that cannot be read (every count checked before it is used).
  // With AAttendu (the server's skeleton, for a message from outside), also
  // empty when the message's fingerprint size (ATailleEmpreinte tells it)
  // or record count cannot match it, and the fingerprints of a record
  // beyond the blocks of its element in AAttendu are skipped, not kept: what
  // is allocated stays within the skeleton's own size.
  static TypeTableauEmpreintesElementSquelette DeserialiserEmpreintes(
      IFormatter* AFormateur, uint32_t& ATailleEmpreinte,
      const TSqueletteNetFichier* AAttendu = nullptr);
  // Writes the minimal stream into AFormateurDest; false (the caller then
  // abandons what was written) when the client's records do not match the
  // server's skeleton. AFormateurBaseServeur reads the server's file.
  // Raises EWriteError for a file of 4 GiB or more, whose sizes and totals
  // the stream cannot carry.
  static bool FabriquerFluxMinimal(
      IBinaryFormatter* AFormateurDest, IFormatter* AFormateurBaseServeur,
      TTraceFluxMinimal* ATrace, const std::vector<uint8_t>& AFluxEntete,
      const std::vector<UString>& ANetDonneesAFiltrer,
      const TypeTableauEmpreintesElementSquelette& AArrayEmpreintesClient,
      const TSqueletteNetFichier& ASqueletteServeur);
  // The complete file from the minimal stream and the client's cached file
  // with its skeleton. Raises Exception "Problème d'intégrité du flux
  // reconstitué" when the stream is damaged or the result differs from the
  // server's size or digest.
  static std::vector<uint8_t> ReconstituerFluxComplet(
      const std::vector<uint8_t>& AFluxMinimalServeur, IFormatter* AFormatterCacheClient,
      const TSqueletteNetFichier& ASqueletteClient);
};

// Optionally the size (Cardinal), then ATaille bytes read at APosition of
// the source's stream, written raw. Raises EReadError when the source lacks
// them.
void CopierBloc(IFormatter* ASource, IBinaryFormatter* ADestination, bool AAvecTaille,
                int64_t ATaille, int64_t APosition);
// A Cardinal size and that many bytes from the source, written raw without
// the size. Raises EReadError when the source lacks them.
void CopierBlocDimensionne(IFormatter* ASource, IBinaryFormatter* ADestination);

}  // namespace tessaron
