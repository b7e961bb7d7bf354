// Skeleton of a base file, the fingerprint message, the minimal stream and
// the rebuild of the complete file on the client's side, over base images
// of the tests' layout (essais/SqueletteEssai.h) cut into small blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "database/OptionsLibrairies.h"
#include "database/SqueletteNetFichier.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/SqueletteEssai.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {
namespace squelette_net_fichier_test {

using essai::ImageBaseEssai;
using essai::SqueletteEssai;
using essai::TTableImageEssai;

// Small enough for a table of a few dozen articles to span several blocks, so that one changed
// article leaves other blocks equal. Each test cuts the server's and the client's images with this
// same size: blocks are matched by order, and two sizes would make nearly every fingerprint
// differ. The expected block orders and the partial or complete statuses depend on this value.
constexpr int32_t KBloc = 64;

// ANombre articles; the text of article AModifie (from 1) changed, same length.
TTableImageEssai Table(const UString& ANom, int32_t ANombre, int32_t AModifie = 0) {
  TTableImageEssai t{ANom, {}};
  // Adding 100000 gives each number six digits, so the texts keep one length: article 31 goes from
  // article-100031 to ARTICLE-100031 and no byte after it moves. With AModifie at 0 nothing
  // changes, since articles count from 1.
  for (int32_t i = 1; i <= ANombre; ++i)
    t.second.emplace_back(i, i == AModifie ? u"ARTICLE-" + DepuisUtf8(std::to_string(i + 100000))
                                           : u"article-" + DepuisUtf8(std::to_string(i + 100000)));
  return t;
}

// The minimal stream as read back by the test.
struct TEntreeLue {
  UString Nom;
  // Decides which of the fields below are filled; the others keep their initial value.
  uint32_t Statut = 0;
  // Number of blocks of the element on the server, not the number sent.
  uint32_t BlocsServeur = 0;
  std::vector<uint32_t> Ordres;  // partial: the blocks sent
  uint32_t Taille = 0;           // complete from the server: its size
};
struct TFluxLu {
  std::vector<uint8_t> Entete;
  std::vector<TEntreeLue> Entrees;
  // Size of the complete file the client should end up with, filtered tables left out.
  uint32_t Total = 0;
  bool AvecMD5 = false;
};

// Reads the stream in its written order: header with its length, entry count, entries, total, MD5
// flag and, if raised, the 16 bytes of the MD5. Block contents are skipped, since the tests look
// only at what was sent.
TFluxLu LireFlux(const std::vector<uint8_t>& AOctets) {
  TMemoryStream f(AOctets);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  TFluxLu r;
  uint32_t n = 0;
  b->LireLongWord(n);
  r.Entete.resize(n);
  b->LireBuffer(r.Entete.data(), static_cast<int32_t>(n));
  b->LireLongWord(n);
  for (uint32_t i = 0; i < n; ++i) {
    TEntreeLue e;
    b->LireString(e.Nom);
    b->LireLongWord(e.Statut);
    // What follows the status depends on it. An element the client already has, or one filtered
    // out, stops here, with only its name and status.
    if (e.Statut == SFES_PartielClient) {
      uint32_t d = 0;
      b->LireLongWord(e.BlocsServeur);
      b->LireLongWord(d);
      // A sent block is its order, its size and its bytes. The order is needed because the blocks
      // sent need not follow one another.
      for (uint32_t k = 0; k < d; ++k) {
        uint32_t o = 0, t = 0;
        b->LireLongWord(o);
        b->LireLongWord(t);
        f.Seek(t, soCurrent);
        e.Ordres.push_back(o);
      }
    } else if (e.Statut == SFES_CompletServeur) {
      b->LireLongWord(e.Taille);
      f.Seek(e.Taille, soCurrent);
    }
    r.Entrees.push_back(std::move(e));
  }
  b->LireLongWord(r.Total);
  b->LireBooleen(r.AvecMD5);
  if (r.AvecMD5) f.Seek(16, soCurrent);
  // Any change of layout that this reader does not follow shows here as leftover bytes.
  EXPECT_EQ(f.Restant(), 0);
  return r;
}

// The client's records of a skeleton, as its fingerprint message carries them.
TypeTableauEmpreintesElementSquelette EmpreintesDe(const TSqueletteNetFichier& ASquelette) {
  const std::vector<uint8_t> LMessage =
      TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(ASquelette);
  TMemoryStream f(LMessage);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  uint32_t LTaille = 0;
  return TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(b.get(), LTaille);
}

// The bytes in front of the first element: the two headers.
std::vector<uint8_t> Entete(const std::vector<uint8_t>& AImage) {
  auto s = SqueletteEssai(AImage, KBloc);
  // The first element starts right after the headers, so its start is also their length.
  return {AImage.begin(), AImage.begin() + s->GetElement(0).Debut()};
}

// Saves and restores the global option for the MD5 of the complete stream. Several tests raise it,
// and without the restore the result of the next ones would depend on the order they run in.
class SqueletteNetFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    FOption = OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet;
  }
  void TearDown() override {
    OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = FOption;
  }

  // The minimal stream of AServeur for the client's records; nullopt when
  // the records do not match.
  std::optional<std::vector<uint8_t>> Minimal(const std::vector<uint8_t>& AServeur,
                                              const TypeTableauEmpreintesElementSquelette& AClient,
                                              const std::vector<UString>& AFiltres = {},
                                              TTraceFluxMinimal* ATrace = nullptr) {
    // The skeleton and the source stream come from the same image, so the element positions are
    // valid in the stream the blocks are copied from.
    auto LSquelette = SqueletteEssai(AServeur, KBloc);
    TMemoryStream LFichier(AServeur);
    auto LSource = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFichier);
    TMemoryStream LSortie;
    auto LDest = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
    const std::vector<uint8_t> LEntete = Entete(AServeur);
    // False means that the client's records do not line up with the server's elements; the caller
    // then gets nullopt and not an incomplete stream.
    if (!TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
            LDest.get(), LSource.get(), ATrace, LEntete, AFiltres, AClient, *LSquelette))
      return std::nullopt;
    return LSortie.Octets();
  }

  // The file rebuilt from a minimal stream over the client's image.
  static std::vector<uint8_t> Reconstituer(const std::vector<uint8_t>& AMinimal,
                                           const std::vector<uint8_t>& AClient) {
    // The client's own skeleton tells where the blocks it keeps lie in its copy. Those are read
    // through the formatter, the others come from the minimal stream.
    auto LSquelette = SqueletteEssai(AClient, KBloc);
    TMemoryStream f(AClient);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    return TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AMinimal, b.get(), *LSquelette);
  }

  bool FOption = false;
};

TEST(DecoupeurDonneesBrutesStandard, BlocsEtEmpreintes) {
  struct Cas {
    size_t Longueur;
    std::vector<int64_t> Tailles;
  };
  // The last block takes what is left: 65 bytes give 64 and 1, 200 give three times 64 and 8. An
  // exact multiple adds no empty block, and no bytes give no block.
  const Cas LCas[] = {{0, {}}, {1, {1}}, {64, {64}}, {65, {64, 1}}, {200, {64, 64, 64, 8}}};
  auto d = Nouveau<TDecoupeurDonneesBrutesStandard>(64);
  EXPECT_EQ(d->GetTailleEmpreinte(), 32);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Longueur);
    std::vector<uint8_t> LOctets(c.Longueur);
    // The pattern repeats only after 256 bytes, so the four blocks of the longest case start with
    // 0, 192, 128 and 64. A block taken at a wrong start would have another fingerprint.
    for (size_t i = 0; i < LOctets.size(); ++i) LOctets[i] = static_cast<uint8_t>(i * 7);
    TypeTableauInfosDonneesBrute LBlocs;
    d->Decouper(GES_NetDonnee, LOctets, LBlocs);
    // Stops here on a wrong count, because the loop below uses the same index in both lists.
    ASSERT_EQ(LBlocs.size(), c.Tailles.size());
    for (size_t i = 0; i < LBlocs.size(); ++i) {
      EXPECT_EQ(LBlocs[i].Ordre, static_cast<int32_t>(i));
      EXPECT_EQ(LBlocs[i].Debut, static_cast<int64_t>(i) * 64);
      EXPECT_EQ(LBlocs[i].Taille, c.Tailles[i]);
      // Computed again from the start and size the block declares, so those two and the
      // fingerprint must agree.
      const auto e =
          CalculerSHA256(LOctets.data() + LBlocs[i].Debut, static_cast<size_t>(LBlocs[i].Taille));
      EXPECT_EQ(LBlocs[i].Empreinte, std::vector<uint8_t>(e.begin(), e.end()));
    }
  }
}

TEST_F(SqueletteNetFichier, ElementsCouvrentLeFichierApresLesEntetes) {
  // Table B has no article and there are three commands: an empty table still counts as an
  // element.
  const auto LImage = ImageBaseEssai({Table(u"A", 30), Table(u"B", 0)}, u"réglages", 3, 10);
  auto s = SqueletteEssai(LImage, KBloc);
  ASSERT_EQ(s->GetNombreElements(), 4);
  EXPECT_EQ(s->GetNombreElements({GES_NetDonnee}), 2);
  // Several kinds in the list are added up: one for the parameters and one for the commands.
  EXPECT_EQ(s->GetNombreElements({GES_ParametresBase, GES_Commandes}), 2);
  EXPECT_EQ(s->FTailleEmpreinte, 32u);
  EXPECT_EQ(s->FEnteteNetFichier.Signature, essai::TNetFormatterSections::KSignature);
  EXPECT_EQ(s->FEnteteNetBase.NombreNetDonnees(), 2);
  const UString LNoms[] = {u"PARAMETRES", u"A", u"B", u"COMMANDES"};
  const TypeGenreElementSquelette LGenres[] = {GES_ParametresBase, GES_NetDonnee, GES_NetDonnee,
                                               GES_Commandes};
  for (int32_t i = 0; i < 4; ++i) {
    const TElementSquelette& e = s->GetElement(i);
    EXPECT_EQ(e.Nom(), LNoms[i]);
    EXPECT_EQ(e.Genre(), LGenres[i]);
    if (i > 0) {
      // Elements touch one another. A gap would be bytes that belong to no element and so would
      // never reach the client.
      EXPECT_EQ(e.Debut(), s->GetElement(i - 1).Debut() + s->GetElement(i - 1).Taille()) << i;
    }
  }
  // "PARAM" (a 32-bit count then 5 bytes) starts the first element.
  const int64_t p = s->GetElement(0).Debut();
  EXPECT_EQ(std::string(LImage.begin() + p + 4, LImage.begin() + p + 9), "PARAM");
  const TElementSquelette& c = s->GetElement(3);
  EXPECT_EQ(c.Debut() + c.Taille(), static_cast<int64_t>(LImage.size()));
  // A command takes 4 + 3 + 4 + 10 = 21 bytes here, so the three make 63.
  EXPECT_EQ(c.Taille(), 3 * (4 + 3 + 4 + 10));  // one element spans the three commands
  // With no fingerprints there is nothing to compare, which is why commands travel whole.
  EXPECT_EQ(c.GetNombreEmpreintes(), 0);
  // Division rounded up, as the last block may be short: 65 bytes give (65 + 63) / 64 = 2.
  EXPECT_EQ(s->GetElement(1).GetNombreEmpreintes(),
            (s->GetElement(1).Taille() + KBloc - 1) / KBloc);
}

// Through the container of a base file on disk: the layout found by the
// file's signature walks it.
class SqueletteFichierSurDisque : public essai::DossierEssai {};

TEST_F(SqueletteFichierSurDisque, ParLeConteneurDuFichier) {
  essai::TConteneurEssai t(CheminU("base.ess"), Nouveau<essai::TListeSqueletteEssai>());
  t.Ajouter(u"A", essai::ArticlesDeGeneration(20, 1));
  t.CreerFichier();
  t.Ecrire();
  auto d = Nouveau<TDecoupeurDonneesBrutesStandard>(KBloc);
  auto s = ConstruireSquelette(t.Conteneur, d.get());
  // The parameters and table A; without commands in the file there is no element for them.
  ASSERT_EQ(s->GetNombreElements(), 2);
  EXPECT_EQ(s->GetElement(1).Nom(), u"A");
  EXPECT_EQ(s->GetElement(1).Debut() + s->GetElement(1).Taille(), t.Conteneur->Taille());

  // A layout that cannot walk, and a file that no layout reads.
  essai::TConteneurEssai u(CheminU("autre.ess"));
  u.Ajouter(u"A");
  u.CreerFichier();
  u.Ecrire();
  // The two failures are told apart: here the layout is recognised but offers no walk, while below
  // no layout recognises the file.
  EXPECT_THROW(ConstruireSquelette(u.Conteneur, d.get()), EInvalidOperation);
  Ecrire("vide.ess", "xx");
  essai::TConteneurEssai v(CheminU("vide.ess"));
  v.Ouvrir();
  EXPECT_THROW(ConstruireSquelette(v.Conteneur, d.get()), EExceptionFormatFichierInconnu);
}

TEST_F(SqueletteNetFichier, FichierEndommageRefuseSansDeplacerLeFlux) {
  const auto LImage = ImageBaseEssai({Table(u"A", 30)});
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  std::vector<Cas> LCas = {{"coupe", {LImage.begin(), LImage.end() - 5}},
                           {"taille de table immense", LImage},
                           {"vide", {}}};
  // The size of table A, just after its class name, reaches past the end.
  auto s = SqueletteEssai(LImage, KBloc);
  // Table A opens with three strings, each a 4-byte count and its text: 8 + 5 + 8 = 21 bytes, and
  // the 32-bit size comes next.
  const int64_t LTailleA = s->GetElement(1).Debut() + (4 + 4) + (4 + 1) + (4 + 4);  // DATA, A, TXiA
  // The highest byte of a little-endian size: it now announces at least 0x7F000000 bytes, about 2
  // GB, far more than the image holds.
  LCas[1].Octets[LTailleA + 3] = 0x7F;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream f(c.Octets);
    // Starts away from 0, so that a stream merely rewound to its beginning would not pass for one
    // put back in place.
    f.SetPosition(c.Octets.empty() ? 0 : 3);
    const int64_t LPosition = f.GetPosition();
    auto b = Nouveau<essai::TNetFormatterSqueletteEssai>(ENC_UTF8, false, &f);
    auto d = Nouveau<TDecoupeurDonneesBrutesStandard>(KBloc);
    EXPECT_THROW(ConstruireSquelette(b.get(), d.get()), Exception);
    // The position is restored on the error path too, so a caller can go on with the same stream.
    EXPECT_EQ(f.GetPosition(), LPosition);
  }
}

// Reads the message field by field without the production reader, so a change made to both writer
// and reader still shows. The order is version, fingerprint size, element count, then for each
// element its name, kind, block count and fingerprints.
TEST_F(SqueletteNetFichier, MessageEmpreintesOctetParOctet) {
  const auto LImage = ImageBaseEssai({Table(u"É", 3)}, u"p", 1);
  auto s = SqueletteEssai(LImage, KBloc);
  const std::vector<uint8_t> m = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*s);
  TMemoryStream f(m);
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  uint32_t v = 0;
  b->LireLongWord(v);
  EXPECT_EQ(v, 1u);
  b->LireLongWord(v);
  EXPECT_EQ(v, 32u);
  b->LireLongWord(v);
  EXPECT_EQ(v, 2u);  // the commands are not counted
  for (int32_t i = 0; i < 2; ++i) {
    const TElementSquelette& e = s->GetElement(i);
    uint32_t n = 0;
    b->LireLongWord(n);
    // The count is in UTF-8 bytes: the one letter of this table's name takes two, so the raw bytes
    // are read first and decoded afterwards.
    std::string LNom(n, '\0');
    b->LireBuffer(LNom.data(), static_cast<int32_t>(n));
    EXPECT_EQ(DepuisUtf8(LNom), e.Nom());
    b->LireLongWord(v);
    EXPECT_EQ(v, static_cast<uint32_t>(e.Genre()));
    b->LireLongWord(v);
    ASSERT_EQ(v, static_cast<uint32_t>(e.GetNombreEmpreintes()));
    // Fingerprints follow one another with no length of their own; their size is the one given
    // once at the head.
    for (const auto& d : e.InfosDonneesBrute()) {
      std::vector<uint8_t> LEmpreinte(32);
      b->LireBuffer(LEmpreinte.data(), 32);
      EXPECT_EQ(LEmpreinte, d.Empreinte);
    }
  }
  EXPECT_EQ(f.Restant(), 0);
  // The same message through the real reader, to check that both sides agree on it.
  const auto r = EmpreintesDe(*s);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].Nom, u"É");
  EXPECT_EQ(r[1].Empreintes.size(), static_cast<size_t>(s->GetElement(1).GetNombreEmpreintes()));
}

TEST_F(SqueletteNetFichier, MessageEmpreintesIlliblesDonneRien) {
  // Builds a message from 32-bit little-endian numbers, followed by AOctetsEnPlus zero bytes
  // standing for fingerprints.
  auto Message = [](std::initializer_list<uint32_t> ANombres, size_t AOctetsEnPlus = 0) {
    std::vector<uint8_t> r;
    for (uint32_t n : ANombres)
      for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(n >> (8 * i)));
    r.resize(r.size() + AOctetsEnPlus);
    return r;
  };
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  // The numbers are version, fingerprint size, element count, then name length, kind and block
  // count. Two cases defeat a simple size check: 0x10000000 blocks of 32 bytes make 0x200000000,
  // which is 0 once cut to 32 bits, and a fingerprint size of 0 makes any number of blocks need no
  // bytes. The last case has 31 bytes where one fingerprint needs 32.
  const Cas LCas[] = {
      {"autre version", Message({2, 32, 0})},
      {"coupe", Message({1, 32})},
      {"elements innombrables", Message({1, 32, 0xFFFFFFFF})},
      {"empreinte trop grande", Message({1, 1000, 0})},
      {"blocs innombrables", Message({1, 32, 1, 0, 3, 0x10000000}, 64)},
      {"blocs sans taille d'empreinte", Message({1, 0, 1, 0, 3, 0xFFFFFFFF})},
      {"genre inconnu", Message({1, 32, 1, 0, 9, 0})},
      {"empreinte coupee", Message({1, 32, 1, 0, 3, 1}, 31)},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream f(c.Octets);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    uint32_t LTaille = 0;
    // An unreadable message is not an error for the caller: it gives an empty list, which matches
    // no skeleton and so yields no minimal stream.
    EXPECT_TRUE(TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(b.get(), LTaille).empty());
  }
}

TEST_F(SqueletteNetFichier, MessageEmpreintesLuSelonLeSqueletteAttendu) {
  // The server's skeleton: PARAMETRES, A (several blocks), B.
  const auto LServeur = ImageBaseEssai({Table(u"A", 40), Table(u"B", 20)});
  auto s = SqueletteEssai(LServeur, KBloc);
  const int32_t LBlocsA = s->GetElement(1).GetNombreEmpreintes();
  ASSERT_GE(LBlocsA, 4);
  // A client copy whose A has more blocks than the server's.
  auto c = SqueletteEssai(ImageBaseEssai({Table(u"A", 80), Table(u"B", 20)}), KBloc);
  ASSERT_GT(c->GetElement(1).GetNombreEmpreintes(), LBlocsA);
  // Passing the server's skeleton lets the reader limit what it keeps: the record count and
  // fingerprint size must match, and no more blocks are kept per element than the server has.
  auto Lire = [&](const std::vector<uint8_t>& AMessage, uint32_t& ATaille) {
    TMemoryStream f(AMessage);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    return TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(b.get(), ATaille, s.get());
  };
  {
    // The blocks beyond the server's are skipped, the next record read right.
    uint32_t LTaille = 0;
    const auto r = Lire(TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*c), LTaille);
    ASSERT_EQ(r.size(), 3u);
    // Blocks past the server's last one could never be reused, so they are dropped on reading.
    EXPECT_EQ(r[1].Empreintes.size(), static_cast<size_t>(LBlocsA));
    EXPECT_EQ(r[1].Empreintes[0], c->GetElement(1).InfosDonneesBrute()[0].Empreinte);
    // The dropped fingerprints still have to be passed over in the stream; otherwise this name
    // would be read from the middle of one.
    EXPECT_EQ(r[2].Nom, u"B");
    EXPECT_EQ(r[2].Empreintes.size(), static_cast<size_t>(c->GetElement(2).GetNombreEmpreintes()));
  }
  auto Message = [](std::initializer_list<uint32_t> ANombres, size_t AOctetsEnPlus = 0) {
    std::vector<uint8_t> r;
    for (uint32_t n : ANombres)
      for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(n >> (8 * i)));
    r.resize(r.size() + AOctetsEnPlus);
    return r;
  };
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    uint32_t Taille;  // the fingerprint size told
  };
  // The skeleton expects three records with fingerprints of 32 bytes. The first three cases carry
  // 65536 spare bytes, so their refusal cannot come from a lack of data but only from the size or
  // the count. The last one has the right head and fails on its blocks.
  const Cas LCas[] = {
      // Nothing allocated for records that cannot match: the size or the count.
      {"autre taille", Message({1, 16, 3}, 1 << 16), 16},
      {"autre nombre", Message({1, 32, 2}, 1 << 16), 32},
      {"nombre enorme", Message({1, 32, 0x7FFFFFFF}, 1 << 16), 32},
      // Blocks announced beyond the bytes sent.
      {"blocs innombrables", Message({1, 32, 3, 0, 2, 0x10000000}, 64), 32},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    uint32_t LTaille = 0;
    EXPECT_TRUE(Lire(k.Octets, LTaille).empty());
    // The size is reported even when the list comes back empty, so the caller can still tell what
    // the client announced.
    EXPECT_EQ(LTaille, k.Taille);
  }
}

TEST_F(SqueletteNetFichier, SeulsLesBlocsDifferentsVoyagent) {
  const auto LServeur = ImageBaseEssai({Table(u"A", 40), Table(u"B", 20)});
  auto s = SqueletteEssai(LServeur, KBloc);
  const int32_t n = s->GetElement(1).GetNombreEmpreintes();
  ASSERT_GE(n, 4);
  // The starting point of each case is a client equal to the server; a case then alters the
  // records of table A only, at index 1.
  const auto LIdentiques = EmpreintesDe(*s);

  struct Cas {
    const char* Nom;
    std::function<void(TypeTableauEmpreintesElementSquelette&)> Client;
    uint32_t Statut;
    std::vector<uint32_t> Ordres;
  };
  // Blocks are compared by order. One the client lacks, or whose fingerprint differs in a byte or
  // in length, is sent. If at least one block can be reused the element is partial; if none can,
  // it is sent complete, without cutting it into blocks.
  const Cas LCas[] = {
      {"identique", [](auto&) {}, SFES_CompletClient, {}},
      // The table grew by one block: the new block lies beyond the client's.
      {"table agrandie d'un bloc",
       [](auto& c) { c[1].Empreintes.pop_back(); },
       SFES_PartielClient,
       {static_cast<uint32_t>(n - 1)}},
      // Shrunk: the client's last common block was whole, the server's is shorter.
      {"table raccourcie",
       [](auto& c) {
         // The client ends with n + 1 blocks, its block n - 1 being different. Only that one is
         // sent, and its extra block is ignored.
         c[1].Empreintes.back()[0] ^= 1;
         c[1].Empreintes.push_back(c[1].Empreintes.back());
       },
       SFES_PartielClient,
       {static_cast<uint32_t>(n - 1)}},
      {"un bloc au milieu", [](auto& c) { c[1].Empreintes[2][31] ^= 1; }, SFES_PartielClient, {2}},
      {"empreinte plus courte",
       [](auto& c) { c[1].Empreintes[1].pop_back(); },
       SFES_PartielClient,
       {1}},
      {"tous les blocs",
       [](auto& c) {
         for (auto& e : c[1].Empreintes) e[0] ^= 1;
       },
       SFES_CompletServeur,
       {}},
      {"client sans bloc", [](auto& c) { c[1].Empreintes.clear(); }, SFES_CompletServeur, {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LClient = LIdentiques;
    c.Client(LClient);
    auto m = Minimal(LServeur, LClient);
    ASSERT_TRUE(m);
    const TFluxLu f = LireFlux(*m);
    ASSERT_EQ(f.Entrees.size(), 3u);
    // The neighbours of the altered table must stay untouched: a difference costs only the element
    // it is in.
    EXPECT_EQ(f.Entrees[0].Statut, SFES_CompletClient);
    EXPECT_EQ(f.Entrees[2].Statut, SFES_CompletClient);
    EXPECT_EQ(f.Entrees[1].Nom, u"A");
    EXPECT_EQ(f.Entrees[1].Statut, c.Statut);
    EXPECT_EQ(f.Entrees[1].Ordres, c.Ordres);
    if (c.Statut == SFES_PartielClient) {
      // The full count is needed even if one block travels, as it tells the client where the
      // rebuilt element ends when its own copy is longer.
      EXPECT_EQ(f.Entrees[1].BlocsServeur, static_cast<uint32_t>(n));
    }
    if (c.Statut == SFES_CompletServeur) {
      EXPECT_EQ(f.Entrees[1].Taille, s->GetElement(1).Taille());
    }
    // The size of the whole file, whatever the number of bytes really sent.
    EXPECT_EQ(f.Total, LServeur.size());
    EXPECT_EQ(f.Entete, Entete(LServeur));
  }
}

TEST_F(SqueletteNetFichier, ListesClientQuiNeCorrespondentPas) {
  const auto LServeur = ImageBaseEssai({Table(u"Alpha", 10), Table(u"B", 5)}, u"r", 2);
  auto s = SqueletteEssai(LServeur, KBloc);
  const auto LIdentiques = EmpreintesDe(*s);
  struct Cas {
    const char* Nom;
    std::function<void(TypeTableauEmpreintesElementSquelette&)> Client;
  };
  // Count, name and kind of the records must match the server's elements, and names are compared
  // with their case. One mismatch refuses the whole list, since records are paired by position and
  // the rest could be paired with the wrong element.
  const Cas LCas[] = {
      {"un element de plus", [](auto& c) { c.push_back(c.back()); }},
      {"un element de moins", [](auto& c) { c.pop_back(); }},
      {"nom a la casse pres", [](auto& c) { c[1].Nom = u"ALPHA"; }},
      {"autre genre", [](auto& c) { c[1].Genre = GES_ParametresBase; }},
      {"aucun", [](auto& c) { c.clear(); }},
  };
  // Shows first that the unaltered list is accepted, so that the refusals below come from the
  // alteration.
  EXPECT_TRUE(Minimal(LServeur, LIdentiques));
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LClient = LIdentiques;
    c.Client(LClient);
    EXPECT_FALSE(Minimal(LServeur, LClient));
  }
}

TEST_F(SqueletteNetFichier, CommandesEtOctetsApresLaDerniereTable) {
  OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  // With commands in the skeleton: they travel whole, last.
  const auto LAvec = ImageBaseEssai({Table(u"A", 10)}, u"r", 2, 7);
  auto sa = SqueletteEssai(LAvec, KBloc);
  auto fa = LireFlux(*Minimal(LAvec, EmpreintesDe(*sa)));
  // The client's records hold only the parameters and the table, yet a third entry comes out: the
  // commands are added by the server alone.
  ASSERT_EQ(fa.Entrees.size(), 3u);
  EXPECT_EQ(fa.Entrees[2].Nom, u"COMMANDES");
  EXPECT_EQ(fa.Entrees[2].Statut, SFES_CompletServeur);
  // Two commands of 4 + 3 + 4 + 7 = 18 bytes, 36 in all.
  EXPECT_EQ(fa.Entrees[2].Taille, 2u * (4 + 3 + 4 + 7));
  EXPECT_TRUE(fa.AvecMD5);

  // A skeleton without commands over a file that has bytes after its last table.
  const auto LSans = ImageBaseEssai({Table(u"A", 10)});
  auto ss = SqueletteEssai(LSans, KBloc);
  // The skeleton was taken before these five bytes were added and does not know them. That is why
  // the stream is made by a direct call here: the fixture's Minimal would build the skeleton from
  // the longer file.
  std::vector<uint8_t> LServeur = LSans;
  LServeur.insert(LServeur.end(), {1, 2, 3, 4, 5});
  TMemoryStream LFichier(LServeur);
  auto LSource = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFichier);
  TMemoryStream LSortie;
  auto LDest = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
  TTraceFluxMinimal LTrace;
  ASSERT_TRUE(TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
      LDest.get(), LSource.get(), &LTrace, {}, {}, EmpreintesDe(*ss), *ss));
  const auto fs = LireFlux(LSortie.Octets());
  ASSERT_EQ(fs.Entrees.size(), 3u);
  EXPECT_EQ(fs.Entrees[2].Nom, u"COMMANDES");
  // Whatever lies past the last element is sent under the name of the commands, so that the
  // client's file is complete.
  EXPECT_EQ(fs.Entrees[2].Taille, 5u);
  EXPECT_EQ(fs.Total, LServeur.size());
  EXPECT_EQ(LTrace[0], u"CommandesDansSqueletteServeur = 0");
  EXPECT_EQ(LTrace[1], u"CommandesDansFichierServeur = -1");
  // Searched for by its text, as the place of this line in the trace is not part of the contract,
  // unlike the first two.
  EXPECT_NE(std::find(LTrace.begin(), LTrace.end(), u"Taille commandes = 5 bytes"), LTrace.end());
}

TEST_F(SqueletteNetFichier, TablesFiltreesHorsDuTotalEtSansMD5) {
  OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  const auto LServeur = ImageBaseEssai({Table(u"A", 10), Table(u"Privee", 20)});
  auto s = SqueletteEssai(LServeur, KBloc);
  // The client's records still include the filtered table: the filter acts on what is sent, not on
  // the pairing of elements.
  const auto f = LireFlux(*Minimal(LServeur, EmpreintesDe(*s), {u"Privee"}));
  ASSERT_EQ(f.Entrees.size(), 3u);
  EXPECT_EQ(f.Entrees[2].Statut, SFES_FiltrerServeur);
  // The table's bytes are taken off the total, as the client will not have them.
  EXPECT_EQ(f.Total, LServeur.size() - s->GetElement(2).Taille());
  // The option is raised, but an MD5 of the whole file could not match a file rebuilt without one
  // of its tables.
  EXPECT_FALSE(f.AvecMD5);
}

TEST_F(SqueletteNetFichier, FichierDe4GoRefuse) {
  // A file of 4 GiB: its total and sizes would not fit their 32 bits.
  class TFlux4Go : public TStream {
   public:
    int64_t Read(void*, int64_t) override { return 0; }
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Seek(int64_t, TypeOrigineFlux) override { return 0; }
    // The only answer that matters here: 4294967296 is one more than 32 bits can hold and would be
    // written as 0. The stream claims the size without occupying any memory.
    int64_t GetSize() override { return int64_t{1} << 32; }
    void SetSize(int64_t) override {}
  } LFichier;
  auto LSource = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFichier);
  TMemoryStream LSortie;
  auto LDest = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
  TSqueletteNetFichier s;
  EXPECT_THROW(TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(LDest.get(), LSource.get(),
                                                                     nullptr, {}, {}, {}, s),
               EWriteError);
  // The refusal comes before the first write, so the destination holds no half-made stream.
  EXPECT_EQ(LSortie.GetSize(), 0);
}

TEST_F(SqueletteNetFichier, AllerRetourOctetPourOctet) {
  OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  // The client's copy is older: A had one article changed since, B grew,
  // C is unchanged, D was rewritten, and commands were appended.
  const auto LClient =
      ImageBaseEssai({Table(u"A", 60), Table(u"B", 10), Table(u"C", 30), Table(u"D", 5)});
  const auto LServeur = ImageBaseEssai(
      {Table(u"A", 60, 31), Table(u"B", 25), Table(u"C", 30), Table(u"D", 5, 3)}, u"réglages", 2);
  auto sc = SqueletteEssai(LClient, KBloc);
  // The fingerprints come from the older copy and the contents from the new file, as in a real
  // exchange.
  auto m = Minimal(LServeur, EmpreintesDe(*sc));
  ASSERT_TRUE(m);
  const TFluxLu f = LireFlux(*m);
  EXPECT_EQ(f.Entrees[1].Statut, SFES_PartielClient);
  // The changed letters of article 31 lie inside one block. Choosing another article or block size
  // could make them straddle two, and this count would change.
  EXPECT_EQ(f.Entrees[1].Ordres.size(), 1u);
  // B grew: blocks past the client's copy travel after some of its own.
  EXPECT_EQ(f.Entrees[2].Statut, SFES_PartielClient);
  // B's first block is sent as well as those past its old end, because the size of the table is
  // stored near its start.
  EXPECT_GT(f.Entrees[2].Ordres.size(), 2u);
  EXPECT_EQ(f.Entrees[3].Statut, SFES_CompletClient);
  EXPECT_TRUE(f.AvecMD5);
  // The gain the exchange exists for: less than half of the file travels.
  EXPECT_LT(m->size(), LServeur.size() / 2);

  EXPECT_EQ(Reconstituer(*m, LClient), LServeur);
}

TEST_F(SqueletteNetFichier, FluxEndommageProblemeIntegrite) {
  OptionsLibrairies().GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  const auto LClient = ImageBaseEssai({Table(u"A", 60)});
  const auto LServeur = ImageBaseEssai({Table(u"A", 60, 20)});
  const auto m = *Minimal(LServeur, EmpreintesDe(*SqueletteEssai(LClient, KBloc)));
  // The intact stream has to rebuild the file first; otherwise the damaged ones could fail for
  // another reason.
  ASSERT_EQ(Reconstituer(m, LClient), LServeur);
  struct Cas {
    const char* Nom;
    std::function<void(std::vector<uint8_t>&)> Abimer;
  };
  // The stream ends with the total (4 bytes), the MD5 flag (1) and the MD5 (16), so the total
  // starts 21 bytes before the end. Ten bytes further back lies the content of the last block
  // sent, table A being the last entry.
  const Cas LCas[] = {
      {"octet du bloc envoye", [](auto& o) { o[o.size() - 17 - 4 - 10] ^= 1; }},
      {"empreinte MD5", [](auto& o) { o.back() ^= 1; }},
      {"total", [](auto& o) { o[o.size() - 17 - 4] ^= 1; }},
      {"coupe", [](auto& o) { o.resize(o.size() - 3); }},
      {"vide", [](auto& o) { o.clear(); }},
      {"entrees innombrables",
       [&](auto& o) {
         // Skips the header's length and the header to land on the entry count, which becomes
         // 0x7FFFFFFF.
         const size_t n = 4 + Entete(LServeur).size();
         o[n] = 0xFF, o[n + 1] = 0xFF, o[n + 2] = 0xFF, o[n + 3] = 0x7F;
       }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LAbime = m;
    c.Abimer(LAbime);
    try {
      Reconstituer(LAbime, LClient);
      ADD_FAILURE() << "aucune erreur";
    } catch (const Exception& e) {
      // Whatever the damage, the caller sees this one message and not the read error behind it.
      EXPECT_EQ(e.Message(), u"Problème d'intégrité du flux reconstitué");
    }
  }
}

TEST_F(SqueletteNetFichier, FluxIncoherentAvecLaCopieDuClient) {
  // Entries that point at client elements or blocks the copy does not have.
  const auto LClient = ImageBaseEssai({Table(u"A", 3)});
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  // Makes a stream with an empty header, the given entries, a total of 0 and no MD5. The buffer is
  // shared and cleared at each call, and each call returns its own copy of the bytes.
  auto Flux = [&](std::function<void()> AEntrees) {
    f.Clear();
    b->EcrireLongWord(0);
    AEntrees();
    b->EcrireLongWord(0);
    b->EcrireBooleen(false);
    return f.Octets();
  };
  const std::vector<uint8_t> LCas[] = {
      Flux([&] {
        // The client's copy has two elements, its parameters and A, so the third entry asks it to
        // keep one that it does not have.
        b->EcrireLongWord(3);
        for (int i = 0; i < 3; ++i) b->EcrireString(u"X"), b->EcrireLongWord(SFES_CompletClient);
      }),
      Flux([&] {
        b->EcrireLongWord(2);
        b->EcrireString(u"X"), b->EcrireLongWord(SFES_CompletClient);
        b->EcrireString(u"A"), b->EcrireLongWord(SFES_PartielClient);
        // A thousand blocks on the server and none sent: they would all have to come from the
        // client's copy of A, which holds three articles.
        b->EcrireLongWord(1000), b->EcrireLongWord(0);
      }),
      Flux([&] {
        b->EcrireLongWord(1);
        b->EcrireString(u"X"), b->EcrireLongWord(SFES_PartielClient);
        // Announces two blocks for the element but three sent, and none follows.
        b->EcrireLongWord(2), b->EcrireLongWord(3);
      }),
      Flux([&] {
        b->EcrireLongWord(1);
        b->EcrireString(u"X"), b->EcrireLongWord(7);
      }),
  };
  // These streams carry no MD5, so the refusal cannot come from a fingerprint of the result.
  for (const auto& c : LCas) EXPECT_THROW(Reconstituer(c, LClient), Exception);
}

}  // namespace squelette_net_fichier_test
}  // namespace tessaron
