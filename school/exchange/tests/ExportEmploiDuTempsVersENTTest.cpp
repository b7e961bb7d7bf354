// The timetable document for workspaces: the small school against golden
// files and the schema (xmllint), with and without the establishment filter
// and date; the rules of the week sets, days and filters on one fixture each;
// the container's fields and recipients with test keys; the department check
// and its registration for the console.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <sstream>

#include "essais/CheminsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/exchange/FluxCrypteExport.h"
#include "school/exchange/tests/EcoleENTEssai.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {
namespace {

using namespace ecole_ent_essai;

// The compressed bytes don't tell the size of the text, so the buffer starts at 20 times the input
// plus 1024 bytes and doubles until zlib has room. 100 bytes of input start with 3024, then 6048.
std::string DecompresserENT(const std::vector<uint8_t>& AOctets) {
  std::string r(AOctets.size() * 20 + 1024, '\0');
  for (;;) {
    // uncompress reads n as the room available and overwrites it with the length written, so it
    // must be set again from the buffer on each round.
    uLongf n = uLongf(r.size());
    const int e =
        uncompress(reinterpret_cast<Bytef*>(r.data()), &n, AOctets.data(), uLong(AOctets.size()));
    if (e == Z_BUF_ERROR) {
      r.resize(r.size() * 2);
      continue;
    }
    // A failure here is recorded without ending the test: the function returns a string, which the
    // ASSERT macros don't allow. The caller's comparison then runs on whatever was written.
    EXPECT_EQ(e, Z_OK);
    // Cuts the unused end of the buffer, otherwise trailing zero bytes would make the comparison
    // with the document fail.
    r.resize(n);
    return r;
  }
}

// Stands in for the event journal and keeps what it is given, so a test can count the events and
// compare their text.
class JournauxENTEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(JournauxENTEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  JournauxENTEssai() : TObjetInterfacable(true) {}
  // Joins category, title and the two texts with slashes into one UTF-8 string. The number between
  // the title and the texts is not kept, so no test can check it here.
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t,
                        const UString& ATexte, const UString& ATexte2) override {
    Evenements.push_back(VersUtf8(ACategorie + u"/" + ATitre + u"/" + ATexte + u"/" + ATexte2));
  }
  std::vector<std::string> Evenements;
};

// googletest builds a new fixture for each test, so every test gets its own school and may change
// its records without undoing them.
class ExportENT : public essai::DossierEssai {
 protected:
  // With no arguments the document covers all establishments and has no date, which a date of 0
  // stands for.
  std::string Document(TDateTime ADate = 0, int64_t AEtablissement = KTousEtablissementsENT) {
    return TExportEmploiDuTempsVersENT::Document(&*E.B, ADate, AEtablissement);
  }
  TEcoleENT E;
};

// The whole document of the small school, unfiltered, for the first
// establishment at a date (its pupil only), and for the second without a
// date (every pupil): equal to the golden files, valid against the schema,
// and what Exporter compresses.
TEST_F(ExportENT, FichiersDeReferenceEtSchema) {
  const std::filesystem::path LGolden = essai::CheminSources(TESSARON_GOLDEN_EXPORT_ENT);
  // Only the presence of the variable counts, even with an empty value. When it is set, the golden
  // files are rewritten instead of compared, while the compression and schema checks still run.
  const bool LRegenerer = std::getenv("TESSARON_REGENERER_GOLDEN") != nullptr;
  struct TCas {
    const char* Fichier;
    double Date;
    int64_t Etablissement;
  };
  // The establishment identities come from the school built for this test, so the table is filled
  // at run time. The three rows cover no filter, filter with date, and filter without date.
  const TCas LCas[] = {{"tous.xml", 0, KTousEtablissementsENT},
                       {"etablissement1.xml", EncoderDate(2026, 10, 5), E.Etab1},
                       {"etablissement2-sans-date.xml", 0, E.Etab2}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Fichier);
    const std::string LTexte = Document(c.Date, c.Etablissement);
    // Exporter must hold exactly the text that Document returns for the same arguments, so its
    // bytes are decompressed and compared whole.
    EXPECT_EQ(
        DecompresserENT(TExportEmploiDuTempsVersENT::Exporter(&*E.B, c.Date, c.Etablissement)),
        LTexte);
    // xmllint reads from a file, so the text goes into the test's folder first, under the name of
    // its golden file.
    Ecrire(c.Fichier, LTexte);
    if (LRegenerer) {
      std::ofstream(LGolden / c.Fichier, std::ios::binary) << LTexte;
    } else {
      // Binary mode keeps line ends as they are, so the comparison is byte for byte. A golden file
      // that can't be opened reads as an empty text and fails the comparison.
      std::ifstream g(LGolden / c.Fichier, std::ios::binary);
      std::stringstream s;
      s << g.rdbuf();
      EXPECT_EQ(s.str(), LTexte);
    }
    // xmllint returns 0 only when the file is well formed and valid against the schema; --noout
    // stops it from printing the document back.
    const auto r = essai::LancerOutil(
        {"xmllint", "--noout", "--schema",
         essai::CheminSources(TESSARON_SCHEMA_EXPORT_ENT).string(), Chemin(c.Fichier)},
        Chemin());
    EXPECT_EQ(r.Code, 0) << "xmllint";
  }
}

// The rules one at a time, each on a fresh school: what the case changes,
// then what the document must show.
TEST(ExportENTCas, ReglesDuDocument) {
  // Preparer changes the fresh school before the document is built, and Verifier receives the root
  // element afterwards. Both return nothing, so an ASSERT inside Verifier leaves that case only
  // and the next one still runs.
  struct TCas {
    const char* Nom;
    std::function<void(TEcoleENT&)> Preparer;
    std::function<void(TEcoleENT&, pugi::xml_node)> Verifier;
    // All establishments unless the case says otherwise. The value -2 means the second
    // establishment, whose identity isn't known while the table is being written; the loop below
    // replaces it.
    int64_t Etablissement = KTousEtablissementsENT;
  };
  // Returns the first course that has the given subject, or an empty node, which tests as false.
  // The container and its items are both named Cours, hence the two levels.
  auto CoursDe = [](pugi::xml_node r, uint32_t AIdentMatiere) {
    for (pugi::xml_node c : r.child("Cours").children("Cours"))
      if (c.child("Matiere").attribute("Ident").as_uint() == AIdentMatiere) return c;
    return pugi::xml_node();
  };
  // Puts the days in document order, each followed by a space, so one comparison checks their
  // values, number and order.
  auto Jours = [](pugi::xml_node r) {
    std::string s;
    for (pugi::xml_node j : r.child("GrilleHoraire").child("JoursOuvres").children("Jour"))
      s += std::string(j.text().get()) + " ";
    return s;
  };
  const TCas LCas[] = {
      {"semaines 1 et 2 donnent 6",
       [](TEcoleENT& e) {
         const uint32_t m = e.Matiere(u"PHY", u"Physique");
         // A week set is written as a number in which week n is worth 2 to the power n. Weeks 1
         // and 2 give 2 + 4 = 6.
         const uint32_t c = e.Cours(m, 4, 1, TypeEtatCours::Pose, SemainesENT(1, 2));
         e.Relier(c, GR::Professeur, e.Prof2, SemainesENT(1, 2));
       },
       [&](TEcoleENT& e, pugi::xml_node r) {
         // The two functions of a case share no variables, so the subject made by Preparer is
         // found again by its label.
         const uint32_t m =
             e.B->XiMatiere()->GetIdent(e.B->XiMatiere()->ChercherParLibelle(u"Physique"));
         pugi::xml_node c = CoursDe(r, m);
         ASSERT_TRUE(c);
         EXPECT_STREQ(c.child("Professeur").attribute("Semaines").value(), "6");
       }},
      {"une classe couverte par un groupe du cours",
       [](TEcoleENT& e) {
         const uint32_t m = e.Matiere(u"SVT", u"SVT");
         const uint32_t g = e.Groupe(u"Demi 6A", {{GR::Classe, e.Classe1}});
         // The class is linked for weeks 1 to 4 and its group for weeks 3 and 4. The weeks held by
         // the group are taken from the class, which keeps 1 and 2, written 2 + 4 = 6; the group
         // has 8 + 16 = 24.
         const uint32_t c = e.Cours(m, 4, 1, TypeEtatCours::Pose, SemainesENT(1, 10));
         e.Relier(c, GR::Classe, e.Classe1, SemainesENT(1, 4));
         e.Relier(c, GR::Groupe, g, SemainesENT(3, 4));
         // The second course: the group covers the class's whole set.
         const uint32_t c2 =
             e.Cours(e.Matiere(u"TEC", u"Techno"), 5, 1, TypeEtatCours::Pose, SemainesENT(1, 10));
         // Here weeks 3 and 4 of the class lie inside weeks 1 to 6 of the group, so the class has
         // no week left and must not appear at all, not even with an empty set.
         e.Relier(c2, GR::Classe, e.Classe1, SemainesENT(3, 4));
         e.Relier(c2, GR::Groupe, g, SemainesENT(1, 6));
       },
       [&](TEcoleENT& e, pugi::xml_node r) {
         TXiMatiere& x = *e.B->XiMatiere();
         pugi::xml_node c = CoursDe(r, x.GetIdent(x.ChercherParLibelle(u"SVT")));
         ASSERT_TRUE(c);
         EXPECT_STREQ(c.child("Classe").attribute("Semaines").value(), "6");
         EXPECT_STREQ(c.child("Groupe").attribute("Semaines").value(), "24");
         pugi::xml_node c2 = CoursDe(r, x.GetIdent(x.ChercherParLibelle(u"Techno")));
         ASSERT_TRUE(c2);
         EXPECT_FALSE(c2.child("Classe"));
         EXPECT_TRUE(c2.child("Groupe"));
       }},
      {"toutes les semaines annulées",
       [](TEcoleENT& e) { e.Annuler(e.Simple, 1, 36, cacTemporaire); },
       [&](TEcoleENT& e, pugi::xml_node r) {
         // With weeks 1 to 36 cancelled the course itself stays in the document with its subject,
         // but its teacher, class and room go.
         pugi::xml_node c = CoursDe(r, e.B->XiMatiere()->GetIdent(e.Maths));
         ASSERT_TRUE(c);
         EXPECT_TRUE(c.child("Matiere"));
         EXPECT_FALSE(c.child("Professeur") || c.child("Classe") || c.child("Salle"));
       }},
      {"naissance et IDSconet absents", [](TEcoleENT&) {},
       [](TEcoleENT& e, pugi::xml_node r) {
         // The attribute search compares text, so the numeric identity is turned into a string
         // first.
         pugi::xml_node p =
             r.child("Professeurs")
                 .find_child_by_attribute(
                     "Ident", std::to_string(e.B->XiProfesseur()->GetIdent(e.Prof2)).c_str());
         ASSERT_TRUE(p);
         // The two kinds of person differ: a teacher without a birth date has no DateNaissance
         // attribute, while a pupil without one has the attribute with an empty value.
         EXPECT_FALSE(p.attribute("DateNaissance"));
         pugi::xml_node el = r.child("Eleves").find_child_by_attribute(
             "Ident", std::to_string(e.B->XiEleve()->GetIdent(e.Eleve2)).c_str());
         ASSERT_TRUE(el);
         // pugixml gives an empty string for a missing attribute too, so presence must be checked
         // before the empty value means anything.
         ASSERT_TRUE(el.attribute("DateNaissance"));
         EXPECT_STREQ(el.attribute("DateNaissance").value(), "");
         EXPECT_FALSE(el.attribute("IDSconet"));
       }},
      {"lundi premier jour, cinq jours ouvrés",
       [](TEcoleENT& e) { e.B->ParametresGrille()->SetJoursOuvres(5, false); },
       [&](TEcoleENT&, pugi::xml_node r) { EXPECT_EQ(Jours(r), "1 2 3 4 5 "); }},
      {"dimanche premier jour",
       [](TEcoleENT& e) {
         e.B->ParametresGrille()->SetJoursOuvres(5, false);
         // Sunday is day 1 for this setting but day 7 in the document. Five working days from
         // Sunday therefore come out as 7 1 2 3 4, in grid order and not sorted.
         e.B->ParametresGrille()->SetPremierJourSemaine(1);
       },
       [&](TEcoleENT& e, pugi::xml_node r) {
         EXPECT_EQ(Jours(r), "7 1 2 3 4 ");
         // The maths course on the first working day.
         EXPECT_STREQ(CoursDe(r, e.B->XiMatiere()->GetIdent(e.Maths)).attribute("Jour").value(),
                      "7");
       }},
      {"tous les établissements: l'UAI du principal", [](TEcoleENT&) {},
       [](TEcoleENT&, pugi::xml_node r) {
         EXPECT_STREQ(r.attribute("UAI").value(), "0750001A");
         // Both classes of the school must be there, which shows that the principal establishment
         // gives its UAI without filtering the content.
         EXPECT_EQ(std::distance(r.child("Classes").children().begin(),
                                 r.child("Classes").children().end()),
                   2);
       }},
      {"le second établissement filtré", [](TEcoleENT&) {},
       [](TEcoleENT& e, pugi::xml_node r) {
         // The filter changes the UAI of the root as well as the lists below it.
         EXPECT_STREQ(r.attribute("UAI").value(), "0930002B");
         std::vector<std::string> LClasses, LProfs, LGroupes;
         for (auto c : r.child("Classes").children())
           LClasses.push_back(c.attribute("Nom").value());
         for (auto c : r.child("Professeurs").children())
           LProfs.push_back(c.attribute("Nom").value());
         for (auto c : r.child("Groupes").children())
           LGroupes.push_back(c.attribute("Nom").value());
         // Comparing whole lists also proves that nothing from the first establishment is left in
         // them.
         EXPECT_EQ(LClasses, std::vector<std::string>{"2nde B"});
         EXPECT_EQ(LProfs, std::vector<std::string>{"Martin"});
         EXPECT_EQ(LGroupes, std::vector<std::string>{"Option 2nde"});
         EXPECT_EQ(
             std::distance(r.child("Cours").children().begin(), r.child("Cours").children().end()),
             1);
         (void)e;
       },
       -2},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Built inside the loop so that no case sees the changes of the one before.
    TEcoleENT e;
    try {
      c.Preparer(e);
    } catch (const Exception& x) {
      // A school that can't be prepared fails its own case by name, and the loop goes on with the
      // others.
      ADD_FAILURE() << VersUtf8(x.Message());
      continue;
    }
    const int64_t LEtab = c.Etablissement == -2 ? int64_t(e.Etab2) : c.Etablissement;
    pugi::xml_document d;
    // This ASSERT is in the test body, so a document that can't be parsed ends the whole test,
    // unlike a failed check inside Verifier.
    ASSERT_TRUE(d.load_string(TExportEmploiDuTempsVersENT::Document(&*e.B, 0, LEtab).c_str()));
    // The nodes handed to Verifier are only handles into d, which must stay alive until the call
    // returns.
    c.Verifier(e, d.document_element());
  }
}

TEST_F(ExportENT, UAIAbsentArreteLExport) {
  // There are two levels of record: Etab1 identifies a base establishment, whose
  // NumeroEtablissement leads to the record holding the UAI.
  TypeEtablissement e = E.B->XiEtablissement()->Article(
      E.B->XiEtablissementBase()->Article(E.Etab1).NumeroEtablissement);
  // This changes a local copy; the school sees it only once Modifier has stored it.
  e.NumeroRNE.clear();
  E.B->XiEtablissement()->Modifier(E.B->XiEtablissementBase()->Article(E.Etab1).NumeroEtablissement,
                                   e);
  try {
    // An export of all establishments carries the UAI of the principal one, which has just been
    // emptied, so it must throw and not write a document without it.
    TExportEmploiDuTempsVersENT::Exporter(&*E.B, 0, KTousEtablissementsENT);
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), u"Le numéro UAI de l'établissement n'est pas renseigné.");
  }
  // The other establishment still exports.
  EXPECT_FALSE(TExportEmploiDuTempsVersENT::Exporter(&*E.B, 0, E.Etab2).empty());
}

TEST_F(ExportENT, CommentaireDesSemainesSelonLOption) {
  TypeOptionsNebrix o = OptionsNebrix();
  // The options are shared by the whole program, so the old ones are kept to be put back.
  const TypeOptionsNebrix LAncienne = o;
  o.exportxmlversent.aveccommentairedomaine = true;
  RemplacerOptionsNebrix(o);
  const std::string LTexte = Document();
  // Put back before the first ASSERT, because a failed ASSERT returns at once and would leave the
  // option on for the tests that follow.
  RemplacerOptionsNebrix(LAncienne);
  pugi::xml_document d;
  // pugixml drops comments by default; without parse_comments the first child of the teacher would
  // never be a comment node.
  ASSERT_TRUE(d.load_string(LTexte.c_str(), pugi::parse_default | pugi::parse_comments));
  pugi::xml_node r = d.document_element();
  pugi::xml_node p = r.child("Cours").first_child().child("Professeur");
  ASSERT_TRUE(p);
  ASSERT_EQ(p.first_child().type(), pugi::node_comment);
  // rfind with position 0 can only match at the start, so this tests a prefix.
  EXPECT_EQ(std::string(p.first_child().value()).rfind("Domaine : ", 0), 0u);
  // With the earlier options back in place the same school gives no comment anywhere, so the
  // comment depends on the option alone.
  EXPECT_EQ(Document().find("<!--"), std::string::npos);
}

// A partner restricted to departments: every establishment given must be in
// them (the national number of the base-establishment record first, else the
// establishment's UAI); none given is refused; a partner without
// restriction passes. The refusal is journalled when a message is asked.
TEST_F(ExportENT, DepartementsDuPartenaire) {
  auto j = Nouveau<JournauxENTEssai>();
  // Makes j the journal that the checks below find, so their events can be read from it.
  TInscriptionExtensions LJournaux(IJournauxEvenements::IID, j);
  struct TCas {
    TypeSocleEntPartenaire Partenaire;
    std::vector<uint32_t> Etablissements;
    bool Attendu;
  };
  // ENT02 takes department 002 only; Etab1 is 075, Etab2 077 by its national number.
  auto e = E.B->XiEtablissementBase()->Article(E.Etab1);
  // The national number now starts with 002 while the UAI starts with 075. The first case passes
  // only if the base record's number is read before the UAI.
  e.NumeroRNESconet = u"0020001Z";
  E.B->XiEtablissementBase()->Modifier(E.Etab1, e);
  // One establishment outside the department is enough to refuse the whole list, and an identity
  // that isn't in the base (12345) is refused as well. The unrestricted partner accepts even an
  // empty list.
  const TCas LCas[] = {
      {TSEP_ENT02, {E.Etab1}, true},  {TSEP_ENT02, {E.Etab1, E.Etab2}, false},
      {TSEP_ENT02, {E.Etab2}, false}, {TSEP_ENT02, {}, false},
      {TSEP_ENT02, {12345}, false},   {TSEP_SOPRA, {E.Etab2}, true},
      {TSEP_SOPRA, {}, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << int(c.Partenaire) << " " << c.Etablissements.size());
    // Starts with a text so that the check can see the message being emptied on success, not
    // merely left alone.
    UString m = u"avant";
    EXPECT_EQ(TExportEmploiDuTempsVersENT::VerifierCoherenceDepartementPourSocleEntPartenaire(
                  &*E.B, c.Partenaire, m, false, c.Etablissements),
              c.Attendu);
    EXPECT_EQ(m,
              c.Attendu
                  ? u""
                  : u"Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.");
  }
  // The calls in the loop passed false for the journal, so none of the refusals may have left an
  // event.
  EXPECT_TRUE(j->Evenements.empty());
  // The same refusal with the journal asked for adds exactly one event.
  EXPECT_FALSE(TExportEmploiDuTempsVersENT::ExportENTPossible(&*E.B, TSEP_ENT02, true,
                                                              std::vector<uint32_t>{E.Etab2}));
  ASSERT_EQ(j->Evenements.size(), 1u);
  EXPECT_EQ(j->Evenements[0],
            "Base/Anomalie/Votre établissement n'est pas autorisé à exporter vers le socle ENT "
            "choisi./Export vers socle ENT impossible");

  // The console's check once registered.
  EXPECT_FALSE(GetExtensionTypee<IExportENTPossible>());
  // The lookup just before must find nothing, so the registration can't come earlier, and one left
  // behind by another test would break this one.
  InscrireExportENTPossible();
  TInscriptionExtensions LAdoption;
  LAdoption.Adopter(IExportENTPossible::IID);
  IPtr<IExportENTPossible> x = GetExtensionTypee<IExportENTPossible>();
  ASSERT_TRUE(x);
  // This interface answers with the message itself: an empty text means the export is allowed.
  EXPECT_EQ(x->ExportENTPossible(&*E.B, TSEP_ENT02, std::vector<uint32_t>{E.Etab1}), u"");
  EXPECT_EQ(x->ExportENTPossible(&*E.B, TSEP_ENT02, std::vector<uint32_t>{E.Etab2}),
            u"Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.");
}

// The container for a partner with test keys: CORVALIS then the partner,
// the establishment's UAI, name and postal code, and a content that
// deciphers into the compressed document. An unreadable establishment or a
// partner without a key gives no bytes.
TEST_F(ExportENT, ConteneurPourLePartenaire) {
  EXPECT_TRUE(
      TExportEmploiDuTempsVersENT::ExporterEtChiffrer(&*E.B, TSEP_SOPRA, 0, E.Etab1).empty());
  // Until here no key was installed, which is why the call above gave no bytes. The container
  // needs both the CORVALIS key and the partner's.
  InstallerClesEssaiENT({TSEP_CORVA, TSEP_SOPRA});
  // Fixes the key and vector used for the content, so that the test can decipher it below with the
  // same values.
  TFluxCrypteExport::SetGenerateurClesEssai([](TGUID& k, TGUID& v) {
    uint8_t o[16] = {};
    k = TGUID::DepuisOctets(o);
    v = TGUID::DepuisOctets(o);
  });
  const std::vector<uint8_t> LOctets =
      TExportEmploiDuTempsVersENT::ExporterEtChiffrer(&*E.B, TSEP_SOPRA, 0, E.Etab1);
  // Removed before any ASSERT can leave the test, otherwise later exports would go on using the
  // fixed values.
  TFluxCrypteExport::SetGenerateurClesEssai(nullptr);
  ASSERT_FALSE(LOctets.empty());
  pugi::xml_document d;
  ASSERT_TRUE(d.load_buffer(LOctets.data(), LOctets.size()));
  pugi::xml_node r = d.document_element();
  std::vector<std::string> LNoms;
  for (pugi::xml_node p : r.child("CLES").children("PARTENAIRE"))
    LNoms.push_back(p.attribute("NOM").value());
  // The inner parentheses keep the comma of the list from being read by the macro as an argument
  // separator.
  EXPECT_EQ(LNoms, (std::vector<std::string>{"CORVALIS", "Sopra"}));
  EXPECT_STREQ(r.child_value("UAI"), "0750001A");
  EXPECT_STREQ(r.child_value("NOMETABLISSEMENT"), "Collège du Parc");
  EXPECT_STREQ(r.child_value("CODEPOSTALVILLE"), "75011");
  auto b = DecoderBase64(r.child_value("CONTENU"));
  // Text that isn't valid Base64 gives an empty result, which must not be dereferenced below.
  ASSERT_TRUE(b);
  uint8_t z[16] = {};
  // Key, mode and vector must match the ones used for the export; the vector is set before
  // deciphering.
  TChiffreurAES128 c(TGUID::DepuisOctets(z), CRYPT_MODE_CBC);
  c.SetVecteurInitialisation(TGUID::DepuisOctets(z));
  // Undoes the export in reverse order: Base64, then the cipher, then the compression. What
  // remains must be the plain document for the same date and establishment.
  EXPECT_EQ(DecompresserENT(c.Dechiffrer(*b)), Document(0, E.Etab1));
  // Logins are in the content only.
  EXPECT_EQ(std::string(LOctets.begin(), LOctets.end()).find("jeanne.dupont"), std::string::npos);

  // The keys are still installed here, so the empty result comes from the unknown establishment
  // 999 and not from a missing key.
  EXPECT_TRUE(TExportEmploiDuTempsVersENT::ExporterEtChiffrer(&*E.B, TSEP_SOPRA, 0, 999).empty());
  EXPECT_TRUE(
      TExportEmploiDuTempsVersENT::ExporterEtChiffrer(&*E.B, TSEP_ITOP, 0, E.Etab1).empty());
}

TEST_F(ExportENT, IdentiteDeLInstallation) {
  // With nothing stored yet the identity is marked unavailable and the machine identifier is an
  // empty text, with no exception.
  EXPECT_FALSE(LireIdentiteInstallation().Disponible);
  EXPECT_EQ(LireIdentiteInstallation().IdentifiantMachine(), u"");
  // Inside this test the name hides the fixture's Ecrire: this one writes a value to the registry
  // store, not a file.
  auto Ecrire = [](const char16_t* ANom, const UString& AValeur) {
    TValeurRegistre v;
    v.Chaine = AValeur;
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, KCleIdentiteInstallation, ANom, v);
  };
  Ecrire(u"NumeroClient", u"C-123");
  Ecrire(u"NumeroMachine1", u"17");
  // The second machine number isn't a number, so the whole identity stays unavailable although the
  // other two values are good.
  Ecrire(u"NumeroMachine2", u"x9");
  EXPECT_FALSE(LireIdentiteInstallation().Disponible);
  // Replaces the bad value by the largest unsigned 32-bit number, which must be accepted and
  // written back without loss.
  Ecrire(u"NumeroMachine2", u"4294967295");
  const TypeIdentiteInstallation i = LireIdentiteInstallation();
  ASSERT_TRUE(i.Disponible);
  EXPECT_EQ(i.NumeroClient, u"C-123");
  // The machine identifier is the two numbers joined by a hyphen.
  EXPECT_EQ(i.IdentifiantMachine(), u"17-4294967295");
}

}  // namespace
}  // namespace tessaron
