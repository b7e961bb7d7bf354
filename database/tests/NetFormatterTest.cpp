// Net formatter and formatter registry: the neutral defaults of the
// base-file operations, formatters made for a container or over another
// formatter, recognition of a layout by signature and extension in
// declaration order, and the version readers with their result codes.
#include <gtest/gtest.h>

#include "database/ListeNetFormatterClass.h"
#include "database/tests/FichierNetBaseNeutre.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/MiseEnPageEssai.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_net_formatter {
namespace {

using essai::DossierEssai;
using essai::TDetenteur;
using essai::TListeNetFormatterClassEssai;
using essai::TNetFormatterAncienEssai;
using essai::TNetFormatterEssai;
using essai::TNetFormatterNeutre;
using essai::TNetFormatterTemoin;

using TFichierNetBaseEssai = essai::TFichierNetBaseNeutre;

// A network file over a memory stream holding ABytes.
IPtr<TFichierReseau> EnMemoire(std::vector<uint8_t> AOctets) {
  return Nouveau<TFichierReseau>(new TMemoryStream(std::move(AOctets)), TBinaryFormatterClass{},
                                 true);
}

// The bytes of a file of TNetFormatterEssai.
std::vector<uint8_t> FichierEssai(TypeVersion AVersion, UString AIdentifiant) {
  // The bytes come from the layout's own header writer, so the tests that read them back exercise
  // a round trip. The formatter works directly on this local stream, which is declared first and
  // therefore outlives it, and the whole content is copied out at the end.
  TMemoryStream LFlux;
  auto e = Nouveau<TNetFormatterEssai>(ENC_UTF8, false, &LFlux);
  e->FVersion = std::move(AVersion);
  e->FIdentifiant = std::move(AIdentifiant);
  IPtr<IErreur> LErreur;
  e->EcrireEnteteFichier(LErreur);
  return LFlux.Octets();
}

TEST(NetFormatter, LesOperationsParDefautSontNeutres) {
  TNetFormatterClass c = ClasseNetFormatter<TNetFormatterNeutre>();
  EXPECT_EQ(c->GetEncodage(), ENC_UTF8);
  EXPECT_EQ(c->NumeroFormat(), 0);
  EXPECT_EQ(c->GetProduit(), PCV_OUTIL);
  EXPECT_EQ(c->Classe().Nom, std::u16string_view(u"TNetFormatterNeutre"));
  EXPECT_TRUE(c->Classe().HeriteDe(TNetFormatter::ClasseStatique()));
  // The values are the two ends of the 16-bit range plus 0x7E57, which TNetFormatterEssai does
  // accept, so a refusal here comes from the neutral default and not from an unlikely signature.
  for (uint16_t s : {0, 0x7E57, 0xFFFF}) EXPECT_FALSE(c->AccepteSignature(s, u".kiv", nullptr));

  auto LFichier = EnMemoire({1, 2, 3});
  TNetFormatterPossede f = c->CreerSur(LFichier->GetFormatter());
  IPtr<IErreur> LErreur;
  f->LireEnteteFichier(LErreur);
  EXPECT_FALSE(f->DebutDonnees());
  // The same error holder passes through the reads and the writes, so the single check after them
  // covers the whole sequence. The position and size checks then show that the three bytes were
  // neither consumed nor extended.
  TCustomNetDonnee* LDonnee = nullptr;
  f->LireNetDonnee(LDonnee, LErreur);
  EXPECT_EQ(LDonnee, nullptr);
  EXPECT_FALSE(f->DebutCommandes());
  f->EcrireEnteteFichier(LErreur);
  f->EcrireNetDonnee(nullptr, LErreur);
  f->EcrireCommande(nullptr, LErreur);
  EXPECT_FALSE(LErreur);
  EXPECT_EQ(LFichier->GetFlux()->GetPosition(), 0) << "nothing read";
  EXPECT_EQ(LFichier->GetFlux()->GetSize(), 3) << "nothing written";
  // A layout that does not translate keeps every stored name.
  UString LNom;
  // LNom starts empty, so finding the name in it proves that the default copies the name across
  // and does not merely leave the output alone.
  f->TraduireNomNetDonnee(u"CLASSE", TypeVersion{22, 0}, LNom);
  EXPECT_EQ(LNom, u"CLASSE");

  EXPECT_TRUE(Supports<INetFormatter>(f.get()));
  EXPECT_TRUE(Supports<INetTranslateurNomNetDonnee>(f.get()));
  EXPECT_TRUE(Supports<IBinaryFormatter>(f.get()));
}

TEST(NetFormatter, CreerSurPrendLeFluxEtLEncodageDeLAutreFormateur) {
  auto LFichier = EnMemoire({});
  // The encoding is set before the call because CreerSur takes over the value it finds at that
  // moment. UTF-16 also differs from the UTF-8 used elsewhere for this class, so a formatter
  // falling back on that encoding would be noticed.
  LFichier->GetFormatter()->SetEncodage(ENC_UTF16LE);
  TNetFormatterPossede f =
      ClasseNetFormatter<TNetFormatterEssai>()->CreerSur(LFichier->GetFormatter());
  EXPECT_EQ(f->GetFlux(), LFichier->GetFlux());
  EXPECT_EQ(f->GetEncodage(), ENC_UTF16LE);
  EXPECT_EQ(f->GetFichierNetBase(), nullptr);
  f.reset();
  // The stream belongs to the other formatter and is still there.
  LFichier->GetFormatter()->EcrireLongInt(5);
  EXPECT_EQ(LFichier->GetFlux()->GetSize(), 4);
}

TEST(NetFormatter, LeDetenteurNeLibereQueSaReference) {
  auto LFichier = EnMemoire({});
  TNetFormatterPossede f =
      ClasseNetFormatter<TNetFormatterEssai>()->CreerSur(LFichier->GetFormatter());
  EXPECT_EQ(f->CompteurReferences(), 1) << "counted from its creation";
  // The interface reference raises the count to two, so the reset below releases one and leaves
  // the object alive. Writing through LAutre afterwards proves it: the long integer adds its 4
  // bytes to the stream.
  IPtr<IBinaryFormatter> LAutre = Supports<IBinaryFormatter>(f.get());
  f.reset();
  // Still alive through the other reference, and freed with it.
  LAutre->EcrireLongInt(5);
  EXPECT_EQ(LFichier->GetFlux()->GetSize(), 4);
}

TEST(NetFormatter, CreerPourUnConteneurPasseSonFichierALEncodageDeLaClasse) {
  auto LFichier = EnMemoire({});
  IPtr<IFichierNetBase> LConteneur = Nouveau<TFichierNetBaseEssai>(u"/b/ecole.old", LFichier);
  // Unlike CreerSur, Creer imposes the encoding of the class: the file's own formatter is switched
  // to ANSI as well as the new one, so both write text to the shared stream in the same way.
  TNetFormatterPossede f = ClasseNetFormatter<TNetFormatterAncienEssai>()->Creer(LConteneur.get());
  EXPECT_EQ(LFichier->GetFormatter()->GetEncodage(), ENC_ANSI);
  EXPECT_EQ(f->GetEncodage(), ENC_ANSI);
  EXPECT_EQ(f->GetFlux(), LFichier->GetFlux());
  EXPECT_EQ(f->GetFichierNetBase(), LConteneur.get());
  f->EcrireString(u"été");
  // Four bytes accompany the three characters, 7 in all. In UTF-8 each "é" would take two bytes
  // and the total would be 9, so the size reveals the encoding really used.
  EXPECT_EQ(LFichier->GetFlux()->GetSize(), 4 + 3) << "code page 1252: one byte a character";

  // A container whose file is null gives nothing to write on, and creation answers with an
  // exception, not a null formatter.
  IPtr<IFichierNetBase> LFerme = Nouveau<TFichierNetBaseEssai>(u"/b/ecole.kiv", nullptr);
  EXPECT_THROW(ClasseNetFormatter<TNetFormatterEssai>()->Creer(LFerme.get()), EInvalidOperation);
}

TEST(ListeNetFormatterClass, ReconnaitLaPremiereClasseQuiAccepte) {
  IPtr<IListeNetFormatterClass> LListe = Nouveau<TListeNetFormatterClassEssai>();
  EXPECT_EQ(LListe->GetFormatterCourant(), ClasseNetFormatter<TNetFormatterEssai>());

  // One recognition case: the content, the extension, the class expected (null when none accepts)
  // and the signature the classes should be offered. The signature is the first two bytes read low
  // byte first: 0x57, 0x7E gives 0x7E57, and the reverse order gives 0x577E.
  struct TCas {
    std::vector<uint8_t> Octets;
    UString Extension;
    TNetFormatterClass Attendue;
    uint16_t SignatureOfferte;
  };
  const TCas LCas[] = {
      {{0x57, 0x7E, 9}, u".kiv", ClasseNetFormatter<TNetFormatterEssai>(), 0x7E57},
      // Both would accept: the earlier declaration wins.
      {{0x57, 0x7E}, u".old", ClasseNetFormatter<TNetFormatterEssai>(), 0x7E57},
      {{0x7E, 0x57}, u".old", ClasseNetFormatter<TNetFormatterAncienEssai>(), 0x577E},
      {{0x7E, 0x57}, u".kiv", nullptr, 0x577E},
      // Fewer than two bytes: signature 0.
      {{0x57}, u".kiv", nullptr, 0},
      {{}, u".old", ClasseNetFormatter<TNetFormatterAncienEssai>(), 0},
  };
  for (const auto& c : LCas) {
    auto LFichier = EnMemoire(c.Octets);
    // Starting from the end shows that the signature is taken from the start of the stream
    // wherever the caller stands. With the three-byte case the position is 3 before the search,
    // 0x7E57 is still found, and the position must be 3 again afterwards.
    LFichier->GetFlux()->Seek(0, soEnd);
    const int64_t LPosition = LFichier->GetFlux()->GetPosition();
    // The witness class keeps its record in static storage shared by all searches, so it is
    // emptied before each one. Without this the second case would already count two offers.
    TNetFormatterTemoin::Offerts().clear();
    EXPECT_EQ(LListe->ChercherFormatterDeFlux(LFichier->GetFormatter(), c.Extension), c.Attendue);
    // This has to stop the test on failure, since the next lines index the first element. One
    // offer is expected even when another class wins, so the witness is consulted and declines in
    // each case.
    ASSERT_EQ(TNetFormatterTemoin::Offerts().size(), 1u);
    EXPECT_EQ(TNetFormatterTemoin::Offerts()[0].first, c.SignatureOfferte);
    EXPECT_EQ(TNetFormatterTemoin::Offerts()[0].second, c.Extension);
    EXPECT_EQ(LFichier->GetFlux()->GetPosition(), LPosition);
  }

  // A container's file: its open stream and the extension of its name.
  auto LFichier = EnMemoire({0x00, 0x01});
  // The bytes 0x00, 0x01 give signature 0x0100, which matches no signature in the cases above, so
  // recognition rests on the extension. The dot in the directory name must not be mistaken for the
  // start of it.
  IPtr<IFichierNetBase> LConteneur =
      Nouveau<TFichierNetBaseEssai>(u"/bases/a.b/ecole.old", LFichier);
  EXPECT_EQ(LListe->ChercherFormatter(LConteneur.get()),
            ClasseNetFormatter<TNetFormatterAncienEssai>());
  // The directory ends in ".old" but the file name has no dot. Taking the last dot of the whole
  // path would wrongly select TNetFormatterAncienEssai.
  IPtr<IFichierNetBase> LSansExtension =
      Nouveau<TFichierNetBaseEssai>(u"/bases/a.old/ecole", LFichier);
  EXPECT_EQ(LListe->ChercherFormatter(LSansExtension.get()), nullptr);
}

TEST(ListeNetFormatterClass, LireVersionFluxGardeLaPosition) {
  IPtr<IListeNetFormatterClass> LListe = Nouveau<TListeNetFormatterClassEssai>();
  auto LFichier = EnMemoire(FichierEssai(TypeVersion{23, 1, 4}, u"Collège"));
  // Position 5 lies inside the written header, so a reader that started from the current position
  // would miss the signature. The reading must go back to 0 and then return to 5.
  LFichier->GetFlux()->SetPosition(5);
  TypeProduitCorvalis LProduit;
  TypeVersion LVersion;
  TNetFormatterClass LClasse;
  EXPECT_EQ(LListe->LireVersionFlux(LFichier->GetFormatter(), u".kiv", LProduit, LVersion, LClasse),
            1);
  EXPECT_EQ(LClasse, ClasseNetFormatter<TNetFormatterEssai>());
  EXPECT_EQ(LProduit, PCV_CSTEST);
  EXPECT_EQ(LVersion, (TypeVersion{23, 1, 4}));
  EXPECT_EQ(LFichier->GetFlux()->GetPosition(), 5);
  // A layout that leaves the stream elsewhere: the position is put back.
  auto LAncien = EnMemoire({7, 0, 0});
  // The byte at position 2 is 0 and the one at position 0 is 7, so obtaining version 7 also proves
  // that this layout is read from the start.
  LAncien->GetFlux()->SetPosition(2);
  EXPECT_EQ(LListe->LireVersionFlux(LAncien->GetFormatter(), u".old", LProduit, LVersion, LClasse),
            1);
  EXPECT_EQ(LVersion, TypeVersion{7});
  EXPECT_EQ(LProduit, PCV_KIV);
  EXPECT_EQ(LAncien->GetFlux()->GetPosition(), 2);
}

// Keeps the three outputs as fields so that values from one reading are still there at the next,
// which is how a failing call is shown to clear them.
class LireVersionFichier : public DossierEssai {
 protected:
  // Returns the code: 1 when the version was read, -1 when no layout accepts the file or its
  // version cannot be read, -2 when it is held exclusively, -3 when it does not exist. The outputs
  // go class, product, version here, whereas LireVersionFlux takes the class last.
  int32_t Lire(const std::string& ANom) {
    return FListe->LireVersionFichier(CheminU(ANom), FClasse, FProduit, FVersion);
  }
  IPtr<IListeNetFormatterClass> FListe{Nouveau<TListeNetFormatterClassEssai>()};
  TNetFormatterClass FClasse = nullptr;
  TypeProduitCorvalis FProduit = PCV_NONASSIGNE;
  TypeVersion FVersion;
};

TEST_F(LireVersionFichier, CodesDeResultat) {
  auto LOctets = FichierEssai(TypeVersion{22, 3}, u"Lycée");
  Ecrire("ecole.kiv", std::string(LOctets.begin(), LOctets.end()));
  EXPECT_EQ(Lire("ecole.kiv"), 1);
  EXPECT_EQ(FClasse, ClasseNetFormatter<TNetFormatterEssai>());
  EXPECT_EQ(FProduit, PCV_CSTEST);
  EXPECT_EQ(FVersion, (TypeVersion{22, 3}));

  // The previous reading succeeded and left a class and version 22.3 in the fields, so the null
  // class and blank version below can come only from this call.
  EXPECT_EQ(Lire("absente.kiv"), -3);
  EXPECT_EQ(FClasse, nullptr) << "outputs cleared";
  EXPECT_EQ(FVersion, TypeVersion());

  // An empty or one-byte file is offered with signature 0 and accepted by none.
  for (std::string LContenu : {"", "W"}) {
    Ecrire("courte.kiv", LContenu);
    TNetFormatterTemoin::Offerts().clear();
    EXPECT_EQ(Lire("courte.kiv"), -1);
    ASSERT_EQ(TNetFormatterTemoin::Offerts().size(), 1u);
    EXPECT_EQ(TNetFormatterTemoin::Offerts()[0].first, 0);
    EXPECT_EQ(TNetFormatterTemoin::Offerts()[0].second, u".kiv");
  }
  // Recognised, but the version cannot be read: the layout's own answer.
  Ecrire("tronquee.kiv", std::string("\x57\x7E\x06\x05\x00", 5));
  // The code is the same as for an unrecognised file, and the class is what tells them apart: it
  // stays set here. The explicit length 5 above keeps the final zero byte, which a plain literal
  // conversion would drop.
  EXPECT_EQ(Lire("tronquee.kiv"), -1);
  EXPECT_EQ(FClasse, ClasseNetFormatter<TNetFormatterEssai>());

  // One byte is too short for a signature, so the extension decides, and that byte, 0x0B, is
  // itself the version: 11.
  Ecrire("ancienne.old", "\x0B");
  EXPECT_EQ(Lire("ancienne.old"), 1);
  EXPECT_EQ(FVersion, TypeVersion{11});
}

TEST_F(LireVersionFichier, UnFichierTenuExclusivementRepondMoinsDeux) {
  auto LOctets = FichierEssai(TypeVersion{22}, u"");
  Ecrire("ecole.kiv", std::string(LOctets.begin(), LOctets.end()));
  {
    // The inner block bounds the exclusive hold: the holder is destroyed at its closing brace,
    // before the second one opens the same file. The content is a valid version 22 file, so -2 can
    // come only from the hold.
    TDetenteur LDetenteur(CheminU("ecole.kiv"), GOF_LectureEcritureExclusive);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_EQ(Lire("ecole.kiv"), -2);
  }
  // Held for writing but shared for reading, it is read.
  TDetenteur LEcrivain(CheminU("ecole.kiv"), GOF_LectureEcriture);
  ASSERT_TRUE(LEcrivain.Ouvert());
  EXPECT_EQ(Lire("ecole.kiv"), 1);
}

}  // namespace
}  // namespace test_net_formatter
}  // namespace tessaron
