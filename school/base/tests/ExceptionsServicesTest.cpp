// The services' exceptions across a binary stream: each is rebuilt on the
// reading side as its own class with its message and fields; the refused
// substitute placements byte for byte, with their courses turned from Idents
// back into the receiving base's numbers; hostile streams are read errors.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "database/NetXi.h"
#include "database/OptionsVerification.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/core/Ressources.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"

namespace tessaron {
namespace {

// The stored form of the courses, only for its name.
class TNetCoursEssai : public TNetXi {
 public:
  TS_CLASSE(TNetCoursEssai, TNetXi)
  explicit TNetCoursEssai(TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, u"COURS", ATable) {}
  // The description comes back through s as a shared pointer to the TypeCours layout; the flag
  // makes no difference here.
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeCours>();
  }
  // This conversion and the two overrides after it have empty bodies, so no record ever passes
  // through this table: the tests may rely on its name and its record description, not on stored
  // data.
  void ConvertirEnMemoire(const void*, void*, IPtr<IErreur>&, int32_t) override {}
  void ConvertirEnStockage(const void*, void*, IPtr<IErreur>&, uint32_t, int32_t) override {}
  void EnregistrerModification(int32_t, uint32_t) override {}
};

// Week numbers are given as written in the tests, so Semaines({2, 40}) holds weeks 2 and 40. An
// empty list returns the domain as default-constructed.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// Builds the expected bytes of a stored string: a 4-byte little-endian length, then the text
// without a terminator. "COURS" gives 05 00 00 00 43 4F 55 52 53. The length counts UTF-8 bytes,
// not letters, and just its low byte is filled in, so s must stay within 255 bytes.
std::vector<uint8_t> Chaine(std::string_view s) {
  std::vector<uint8_t> r{uint8_t(s.size()), 0, 0, 0};
  r.insert(r.end(), s.begin(), s.end());
  return r;
}

// Low byte first, by shifts, so the result does not depend on the machine: Mot(0x7FFFFFFF) gives
// FF FF FF 7F. Negative counts are passed as their unsigned pattern, -1 being 0xFFFFFFFF.
std::vector<uint8_t> Mot(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The left operand is taken by value and extended, which lets the expected contents be written as
// a chain of pieces in stream order. Both operands are std types, so the operator is found by
// ordinary lookup alone and must stay declared ahead of the tests that use it.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// gtest builds a new fixture for each test, so courses, numbers and Idents start afresh and the
// literal Idents in the expected bytes hold whatever order the tests run in.
class ExceptionsServices : public ::testing::Test {
 protected:
  void SetUp() override {
    Stockage = Nouveau<TNetCoursEssai>(Base->XiCours());
    Contexte = Nouveau<TContexteSerialisation>();
    // Streams refer to the course table by this name, and the formatters made by Formateur carry
    // the context that resolves it. A name not set here, such as AUTRE, makes the read fail.
    Contexte->SetObjet(u"COURS", Stockage.get());
    // Three courses, the first deleted and its number taken again: numbers
    // and Idents differ.
    const uint32_t a = Cours();
    // C2 is the second course created and keeps Ident 2.
    C2 = Cours();
    Base->XiCours()->Supprimer(a);
    // This course takes the number freed by the deletion but gets the new Ident 3. The list {C3,
    // C2} is therefore written as 3, 2, and code that mistook a number for an Ident would show up
    // in the byte comparison.
    C3 = Cours();
  }
  // Drops the fixture's reference to the storage table while Base, which it was built on, still
  // exists.
  void TearDown() override { Stockage = nullptr; }

  // Returns the course's number, which is what the exceptions take and give back; the stream holds
  // Idents instead.
  uint32_t Cours() {
    TypeCours c = Base.CoursValide();
    return Base->XiCours()->CreerArticle(c);
  }

  IPtr<TBinaryFormatter> Formateur(TMemoryStream& AFlux) {
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
    f->SetContexte(Contexte);
    return f;
  }

  // The content an exception writes (without its class).
  std::vector<uint8_t> Contenu(EExceptionSerialisable& AException) {
    TMemoryStream f;
    // Calling Serialiser directly leaves out the class that EcrireObjet would put in front. The
    // temporary formatter lives until the end of this statement, long enough for the call using
    // its raw pointer.
    AException.Serialiser(Formateur(f).get(), TFSTout::Instance());
    return f.Octets();
  }

  // Written with its class, read back as a reader does.
  std::unique_ptr<EExceptionSerialisable> AllerRetour(EExceptionSerialisable& AException) {
    TMemoryStream f;
    auto LFormateur = Formateur(f);
    LFormateur->EcrireObjet(static_cast<IFSTout*>(&AException), TFSTout::Instance());
    // The same formatter and stream serve for both directions; without this rewind the reader
    // would start at the end of what was just written.
    f.Seek(0, soBeginning);
    return LireException(LFormateur.get(), TFSTout::Instance());
  }

  // Reads AOctets as the content of an exception of class E.
  template <class E>
  void LireContenu(const std::vector<uint8_t>& AOctets, E& AException) {
    // Counterpart of Contenu: it fills an exception the caller has already built, so the class is
    // chosen by E and not by the bytes. Errors raised by Deserialiser pass straight through to the
    // caller's EXPECT_THROW.
    TMemoryStream f;
    f.WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
    f.Seek(0, soBeginning);
    AException.Deserialiser(Formateur(f).get(), TFSTout::Instance());
  }

  // Declared first so that it is destroyed last: members go in reverse order, and the storage
  // table and context below are set up around this base's tables.
  TBaseScoEssai Base;
  IPtr<TNetCoursEssai> Stockage;
  IPtr<IContexteSerialisation> Contexte;
  // Course numbers, filled in by SetUp.
  uint32_t C2 = 0, C3 = 0;
};

// Every exception class of the services crosses a stream and is raised again
// as its own class, with its message and its fields.
TEST_F(ExceptionsServices, ChaqueClasseReconstruiteAvecMessageEtChamps) {
  using TVerif = std::function<void(const EExceptionSerialisable&)>;
  // The pointer is shared because a vector filled from a braced list copies its elements, which a
  // unique_ptr would not allow. A null Verifier means that class and message are the whole check.
  struct TCas {
    std::shared_ptr<EExceptionSerialisable> Exception;
    TVerif Verifier;
  };
  // Takes ownership of a freshly allocated exception of whatever class it is given, for classes
  // with no further field to compare.
  auto Simple = [](auto* e) { return TCas{std::shared_ptr<EExceptionSerialisable>(e), nullptr}; };
  const TypePlaceEtDuree LEmplacement{12, 3, TypeGenrePeriode::SemaineQ, Semaines({2, 40})};
  // By Ident this order is 3 then 2, so sorting the Idents while writing or reading would break
  // the comparison.
  const uint32_t LGenants[] = {C3, C2};
  const TypeObstaclesSuperposition LConditions{rasGenantsSimples, rasRessourceAbsente};
  // Also serves the two classes for moving courses and for making room: the cast to a reference
  // accepts derived classes and throws std::bad_cast for others, which fails the test.
  auto VerifierGeneral = [&](const EExceptionSerialisable& e) {
    const auto& g = dynamic_cast<const EErreurPoseSubstitutGeneral&>(e);
    EXPECT_EQ(g.TableCours(), Base->XiCours());
    EXPECT_EQ(g.ConditionsBloquantes(), LConditions);
    EXPECT_EQ(g.CoursGenants(), (std::vector<uint32_t>{C3, C2}));
  };
  // Expected messages are taken from the original exception in the loop, so the wording behind a
  // resource can change without touching the entries built with Charger.
  const std::vector<TCas> LCas{
      Simple(new EArgumentInvalide(u"argument")),
      Simple(new EOperationNonApplicable(u"non applicable")),
      Simple(new EEtapeRefusee(u"étape")),
      Simple(new EErreurAnormale(Charger(RS_FairePlaceSubstitutArgumentDetruit))),
      {std::make_shared<EAmenagementDomaineFerie>(
           EAmenagementDomaineFerie::CreateAvecDomaine(Semaines({3, 7, 8, 52}), u"férié")),
       [](const EExceptionSerialisable& e) {
         // Weeks 7 and 8 fall on either side of a byte boundary in the layout that
         // OctetsDesPosesRefusees expects for a domain: bit 7 of byte 0 and bit 0 of byte 1.
         EXPECT_EQ(dynamic_cast<const EAmenagementDomaineFerie&>(e).DomaineConflit(),
                   Semaines({3, 7, 8, 52}));
       }},
      {std::make_shared<EContenuArticleAvecRefInvalide>(Base->XiCours()),
       [&](const EExceptionSerialisable& e) {
         EXPECT_EQ(e.Message(), u"Article TXiCours spécifié avec références invalides");
         // Compared by address: reading must find the one class object of the running program, not
         // make a copy of it.
         EXPECT_EQ(dynamic_cast<const EContenuArticleAvecRefInvalide&>(e).ClasseXi(),
                   &Base->XiCours()->Classe());
       }},
      {std::make_shared<EReferenceInvalide>(Base->XiCours(), 4000000000u, u"Modifier"),
       [&](const EExceptionSerialisable& e) {
         const auto& r = dynamic_cast<const EReferenceInvalide&>(e);
         EXPECT_EQ(r.Message(), u"Référence TXiCours 4000000000 invalide lors de : Modifier");
         EXPECT_EQ(r.ClasseXi(), &Base->XiCours()->Classe());
         // 4000000000 is above 2147483647, the largest signed 32-bit value, so a number passed
         // through a signed integer would come back negative or altered.
         EXPECT_EQ(r.Numero(), 4000000000u);
       }},
      Simple(new ERessourceRefuseeDansCours(Charger(RS_CreationCoursRessourceRefusee))),
      Simple(new EDomaineRefusePourCours(Charger(RS_CoursSemainesSansRessource))),
      Simple(new EDomaineVerrouilleSubstitut(Charger(RS_SubstitutSurSemaineVerrouillee))),
      Simple(new EErreurSuppressionClasseAvecNotes(Charger(RS_SuppressionClasseAvecNotes))),
      Simple(new EErreurDatesIncoherentes(Charger(RS_DateEntreeApresSortie))),
      Simple(new EErreurSansClasse(Charger(RS_AjoutElevePartieSansClasse))),
      Simple(new EErreurClasse(Charger(RS_AjoutElevePartieMauvaiseClasse))),
      Simple(new EErreurCoursAnnulablesBloquants(Charger(RS_AjoutElevePartieNonGAEVGenantes))),
      Simple(new EErreurCoursSubstitutsBloquants(Charger(RS_AjoutElevePartieSubstitutsBloquants))),
      Simple(new EErreurNote(Charger(RS_AjoutElevePartieNotesSubstituts))),
      Simple(new EErreurSuppressionGroupeAvecNotes(Charger(RS_SuppressionGroupeAvecNotes))),
      Simple(new EErreurSuppressionGroupeNonAncien(Charger(RS_SuppressionGroupeNonHistorique))),
      Simple(new EErreurSuppressionMatiereAvecNotes(Charger(RS_SuppressionMatiereAvecNotes))),
      Simple(new EErreurSuppressionPartiesAvecNotes(Charger(RS_SuppressionPartieAvecNotes))),
      Simple(new EErreurSuppressionPartiesSystem(Charger(RS_SuppressionPartiePartitionSysteme))),
      Simple(new EErreurRencontre(u"rencontre")),
      Simple(new EErreurCoursHistorique(u"historique")),
      Simple(new ENommageRessource(Charger(RS_CreationGroupesImpossible))),
      Simple(new ERepartitionCoursComplexe(u"répartition")),
      Simple(new EErreurComposanteGroupe()),
      Simple(new EErreurGroupeComposanteMauvaisGenre()),
      Simple(new EErreurGroupeComposanteDansGroupe()),
      Simple(new EErreurGroupeComposanteLieeGroupe()),
      Simple(new EErreurGroupeComposanteIncompatibleGAEV()),
      Simple(new EErreurGroupeComposanteDuplicationGroupe()),
      Simple(new EErreurGroupeComposanteCoursNormaux(Charger(RS_AjoutComposanteCoursNormaux))),
      Simple(new EErreurGroupeComposanteCoursHistorique()),
      Simple(new EErreurGroupeComposanteSubstituts(Charger(RS_AjoutComposanteSubstituts))),
      Simple(new EErreurGroupeComposanteNotes()),
      Simple(new EErreurGroupeComposanteEvaluations()),
      Simple(new EErreurGroupeComposanteStages()),
      Simple(new EErreurPoseSubstitut(u"pose")),
      Simple(new EErreurPoseSubstitutHorsDomaineCours(u"hors domaine")),
      Simple(new EErreurPoseSubstitutSansRessource(u"sans ressource")),
      {std::make_shared<EErreurPoseSubstitutGeneral>(Base->XiCours(), LConditions, LGenants),
       VerifierGeneral},
      {std::make_shared<EErreurDeplacerSolidairementPoseSubstituts>(Base->XiCours(), LConditions,
                                                                    LGenants),
       VerifierGeneral},
      {std::make_shared<EErreurPoseSubstitutFairePlace>(Base->XiCours(), LConditions, LEmplacement,
                                                        LGenants),
       [&](const EExceptionSerialisable& e) {
         // The fields shared with the general refusal come first, then the emplacement that this
         // class adds.
         VerifierGeneral(e);
         EXPECT_EQ(dynamic_cast<const EErreurPoseSubstitutFairePlace&>(e).Emplacement(),
                   LEmplacement);
       }},
  };
  for (const TCas& c : LCas) {
    // A reference keeps the dynamic class visible: typeid on it names the derived exception, not
    // EExceptionSerialisable.
    const EExceptionSerialisable& LOrigine = *c.Exception;
    SCOPED_TRACE(VersUtf8(LOrigine.NomClasse()));
    const std::unique_ptr<EExceptionSerialisable> LLue = AllerRetour(*c.Exception);
    // Stops here on null, since the next step dereferences the result.
    ASSERT_TRUE(LLue);
    try {
      // Raising through the virtual-looking base pointer must not slice the exception to its base.
      // The catch takes a reference for the same reason, so typeid and the casts in Verifier see
      // the class actually thrown.
      LLue->Relancer();
    } catch (const EExceptionSerialisable& e) {
      EXPECT_TRUE(typeid(e) == typeid(LOrigine));
      EXPECT_EQ(e.Message(), LOrigine.Message());
      if (c.Verifier) c.Verifier(e);
    }
  }
}

// Built from a text alone, the exception has number 0 and a null class, so code handling one must
// allow for a null ClasseXi().
TEST_F(ExceptionsServices, ReferenceInvalideDeMessageSeulSansNumeroNiClasse) {
  const EReferenceInvalide e(u"seul");
  EXPECT_EQ(e.Message(), u"seul");
  EXPECT_EQ(e.Numero(), 0u);
  EXPECT_EQ(e.ClasseXi(), nullptr);
  // An exception of a service keeps the class a caller catches it by.
  EXPECT_THROW(throw EAmenagementDomaineFerie(), EOperationNonApplicable);
  EXPECT_THROW(throw EErreurGroupeComposanteNotes(), EErreurComposanteGroupe);
}

// A class reference that names no table is a read error.
TEST_F(ExceptionsServices, ClasseXiLueQuiNEstPasUneTableRefusee) {
  EContenuArticleAvecRefInvalide e(Base->XiCours());
  // Valid content, kept for the second half of the test.
  std::vector<uint8_t> LOctets = Contenu(e);
  // The class of the exception itself in place of the table's.
  TMemoryStream f;
  // The formatter writes the fields in content order, message then class reference, which spares
  // the test from spelling out how a class reference is stored.
  auto LFormateur = Formateur(f);
  LFormateur->EcrireString(u"m");
  LFormateur->EcrireClasse(&EReferenceInvalide::ClasseStatique());
  EContenuArticleAvecRefInvalide LLue;
  EXPECT_THROW(LireContenu(f.Octets(), LLue), EReadError);
  // The object whose read was just refused is filled again from valid bytes: a failed read must
  // not prevent a later one.
  LireContenu(LOctets, LLue);
  EXPECT_EQ(LLue.ClasseXi(), &Base->XiCours()->Classe());
}

// In these cases the sentence about blocking courses, with its CR LF, comes first as soon as the
// set holds something other than rasRessourceAbsente. With rasRessourceAbsente alone, its own
// sentence is the whole message; with rasGenantsVerrouillesRouges alone, nothing follows the line
// break.
TEST_F(ExceptionsServices, MessageDesConditionsBloquantes) {
  struct TCas {
    TypeObstaclesSuperposition Conditions;
    const char16_t* Message;
  };
  const TCas LCas[] = {
      {{rasGenantsSimples, rasRessourceAbsente, rasJourFerie},
       u"Certains cours gênants ne sont pas dépositionnables\r\nCertains profs sont "
       u"absentsPrésence de jour férié"},
      {{rasRessourceAbsente}, u"Certains profs sont absents"},
      {{rasRessourceAbsente, rasJourFerie},
       u"Certains cours gênants ne sont pas dépositionnables\r\nCertains profs sont "
       u"absentsPrésence de jour férié"},
      {{rasJourFerie},
       u"Certains cours gênants ne sont pas dépositionnables\r\nPrésence de jour férié"},
      {{rasGenantsVerrouillesRouges}, u"Certains cours gênants ne sont pas dépositionnables\r\n"},
  };
  for (const TCas& c : LCas) {
    // The course list is empty here, and the emplacement of the next check is a default one, so
    // the text can depend on the conditions alone.
    EXPECT_EQ(EErreurPoseSubstitutGeneral(Base->XiCours(), c.Conditions, {}).Message(), c.Message);
    EXPECT_EQ(EErreurPoseSubstitutFairePlace(Base->XiCours(), c.Conditions, {}, {}).Message(),
              c.Message);
  }
}

// The bytes of each refused placement after its class: the message, the
// table's stored name, the 3 bytes of the conditions, the count and the
// Idents; making room adds the emplacement.
TEST_F(ExceptionsServices, OctetsDesPosesRefusees) {
  const TypeObstaclesSuperposition LConditions{rasGenantsSimples,
                                               rasRessourceAbsente};  // bits 3 and 14
  const uint32_t LGenants[] = {C3, C2};
  // Condition n is bit n % 8 of byte n / 8: bit 3 gives 0x08 in byte 0, and bit 14 gives 1 << 6 =
  // 0x40 in byte 1. Then come the count 2 and the Idents of C3 and C2. In the literals a hex
  // escape swallows every hex digit after it, so a letter from a to f right after one would need a
  // split string.
  const std::vector<uint8_t> LGeneral =
      Chaine(
          "Certains cours g\xC3\xAAnants ne sont pas d\xC3\xA9positionnables\r\nCertains profs "
          "sont absents") +
      Chaine("COURS") + std::vector<uint8_t>{0x08, 0x40, 0x00} + Mot(2) + Mot(3) + Mot(2);
  EErreurPoseSubstitutGeneral g(Base->XiCours(), LConditions, LGenants);
  EXPECT_EQ(Contenu(g), LGeneral);
  // Same content as the general refusal: in a stream, the class written in front is what tells the
  // two apart.
  EErreurDeplacerSolidairementPoseSubstituts d(Base->XiCours(), LConditions, LGenants);
  EXPECT_EQ(Contenu(d), LGeneral);

  const TypePlaceEtDuree LEmplacement{12, 3, TypeGenrePeriode::SemaineQ, Semaines({1, 9, 52})};
  EErreurPoseSubstitutFairePlace p(Base->XiCours(), LConditions, LEmplacement, LGenants);
  // After the general content come 12, 3 and the period, SemaineQ being stored as 3, each on 4
  // bytes. The 7-byte domain puts week s at bit s % 8 of byte s / 8: week 1 gives 0x02 in byte 0,
  // week 9 gives 0x02 in byte 1, week 52 gives 0x10 in byte 6.
  const std::vector<uint8_t> LFairePlace =
      LGeneral + Mot(12) + Mot(3) + Mot(3) + std::vector<uint8_t>{0x02, 0x02, 0, 0, 0, 0, 0x10};
  EXPECT_EQ(Contenu(p), LFairePlace);

  // Raw pointers are used because the elements of an initializer_list are const, so a unique_ptr
  // could not be moved out of it.
  for (auto* e : std::initializer_list<EExceptionSerialisable*>{
           std::make_unique<EErreurPoseSubstitut>(u"x").release(),
           std::make_unique<EErreurPoseSubstitutHorsDomaineCours>(u"x").release(),
           std::make_unique<EErreurPoseSubstitutSansRessource>(u"x").release()}) {
    // Takes back ownership on each turn, so the exception is freed at the end of the iteration
    // even when the expectation fails.
    std::unique_ptr<EExceptionSerialisable> LPossede(e);
    EXPECT_EQ(Contenu(*e), Chaine("x")) << VersUtf8(e->NomClasse());
  }

  // Read back: the Idents become this base's numbers.
  EErreurPoseSubstitutFairePlace LLue;
  // Starts from the expected bytes, not from p. Idents 3 and 2 must come back as C3 and C2, and C3
  // is the reused number, not 3.
  LireContenu(LFairePlace, LLue);
  EXPECT_EQ(LLue.TableCours(), Base->XiCours());
  EXPECT_EQ(LLue.CoursGenants(), (std::vector<uint32_t>{C3, C2}));
  EXPECT_EQ(LLue.Emplacement(), LEmplacement);
}

// Hostile or foreign content: a count the bytes cannot hold or a negative one,
// a course the receiving base lacks, an unknown period; each is refused
// without allocating for the count.
TEST_F(ExceptionsServices, ContenusHostilesRefuses) {
  // A valid beginning up to the count, so that a case built on it can be refused only for what it
  // adds.
  const std::vector<uint8_t> LDebut =
      Chaine("m") + Chaine("COURS") + std::vector<uint8_t>{0x08, 0, 0};
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  // The counts are set against the bytes that follow: 2 Idents need 8 bytes where 4 remain, and a
  // count of 1 needs 4 where 2 remain. In the last case the count and Ident are well formed,
  // leaving the table name as the sole reason for refusal.
  const TCas LCas[] = {
      {"compte au-delà des octets", LDebut + Mot(0x7FFFFFFF) + Mot(2)},
      {"compte d'un de trop", LDebut + Mot(2) + Mot(2)},
      {"compte négatif", LDebut + Mot(0xFFFFFFFF)},
      {"flux tronqué", LDebut + Mot(1) + std::vector<uint8_t>{2, 0}},
      {"table inconnue",
       Chaine("m") + Chaine("AUTRE") + std::vector<uint8_t>{0x08, 0, 0} + Mot(1) + Mot(2)},
  };
  for (const TCas& c : LCas) {
    EErreurPoseSubstitutGeneral e;
    EXPECT_THROW(LireContenu(c.Octets, e), EReadError) << c.Nom;
  }
  // A course the receiving base does not have.
  EErreurPoseSubstitutGeneral e;
  // The bytes are well formed and Ident 99 is simply absent from the base, hence an error of its
  // own in place of EReadError.
  EXPECT_THROW(LireContenu(LDebut + Mot(1) + Mot(99), e), EExceptionArticleInexistant);
  // An empty list needs no table.
  LireContenu(Chaine("m") + Chaine("") + std::vector<uint8_t>{0, 0, 0} + Mot(0), e);
  EXPECT_TRUE(e.CoursGenants().empty());
  // A period beyond the four.
  EErreurPoseSubstitutFairePlace p;
  // Count 0, then 1 and 1 for the first two emplacement fields, then period 4, the first value
  // past 0 to 3. The seven zero bytes complete the domain, so the stream is not refused for being
  // short.
  EXPECT_THROW(
      LireContenu(LDebut + Mot(0) + Mot(1) + Mot(1) + Mot(4) + std::vector<uint8_t>(7, 0), p),
      EReadError);
}

// Only a class registered at start-up is made from a stream, never one the
// stream merely names: an unknown name, or a class without an instanciator, is
// a read error; a registered class that is no exception rebuilds none.
TEST_F(ExceptionsServices, SeuleUneClasseDExceptionEnregistreeEstReconstruite) {
  // Lets each case write what it likes, then rewinds and reads it with the same formatter, as
  // AllerRetour does for a proper exception.
  auto Lire = [&](const std::function<void(IFormatter*)>& AEcrire) {
    TMemoryStream f;
    auto LFormateur = Formateur(f);
    AEcrire(LFormateur.get());
    f.Seek(0, soBeginning);
    return LireException(LFormateur.get(), TFSTout::Instance());
  };
  auto LRapport = Nouveau<TRapportVerificationListeNumeros>(u"liste", Base->XiCours());
  // An object that is read but is no exception gives null and not an error, so a caller of
  // LireException must test the result before using it.
  EXPECT_EQ(Lire([&](IFormatter* f) { f->EcrireObjet(LRapport.get(), TFSTout::Instance()); }),
            nullptr);
  EXPECT_THROW(Lire([&](IFormatter* f) { f->EcrireClasse(&TXiCours::ClasseStatique()); }),
               Exception);
  EXPECT_THROW(Lire([&](IFormatter* f) { f->EcrireString(u"EExceptionInconnue"); }), Exception);
  // A null object also reads back as null: the result alone does not tell it from an object that
  // is not an exception.
  EXPECT_EQ(Lire([&](IFormatter* f) { f->EcrireObjet(nullptr, TFSTout::Instance()); }), nullptr);
  EErreurPoseSubstitut e(u"lue");
  // A real exception through the same helper must succeed, which shows that the nulls and errors
  // above come from what was written and not from the helper.
  const auto LLue =
      Lire([&](IFormatter* f) { f->EcrireObjet(static_cast<IFSTout*>(&e), TFSTout::Instance()); });
  ASSERT_TRUE(LLue);
  EXPECT_EQ(LLue->Message(), u"lue");
}

}  // namespace
}  // namespace tessaron
