// The references of the orientation and web-publication tables: each
// required number must name a row of its table (by field or by the genre
// beside it), each optional one may be 0, a genre without table takes any
// number, and a row still named cannot be deleted.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/XiCS.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/life/tests/BasePunitionsEssai.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

namespace tessaron {

namespace references_orientation_internet_test {

using base_punitions_essai::Ligne;
using base_sco_essai::TXiEssaiSco;

// Combines generic tables for people, classes and schools with the real orientation and web
// tables. References held by a plain field get their table in CreerTables; those read beside a
// genre depend on DeclarerGenres. The fixture below holds one such base for each test.
class TBaseReferencesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseReferencesEssai, TBaseXi)
  TBaseReferencesEssai() : TBaseXi(0) {}
  // Built from the targets outwards: orientations and sectors, then specialities, then the links
  // of specialities to options, then the links of those to schools. A table moved above one of its
  // targets would receive a null pointer.
  void CreerTables() override {
    // Twelve tables of one C++ type. The compiler therefore cannot tell pupils from schools or
    // levels in the constructor calls below, where the order of the arguments must be kept with
    // care.
    for (TXiEssaiSco** t :
         {&Eleves, &Etablissements, &Zones, &Niveaux, &Natures, &Classes, &Groupes, &Professeurs,
          &Responsables, &Personnels, &Maitres, &Inspecteurs})
      AjouterTable(*t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    AjouterTable(Orientations = CreerNonCompte<TXiOrientation>());
    AjouterTable(Secteurs = CreerNonCompte<TXiSecteurDActivite>());
    AjouterTable(Specialites = CreerNonCompte<TXiSpecialite>(Orientations, Secteurs));
    AjouterTable(Options = CreerNonCompte<TXiOption>());
    AjouterTable(LV1 = CreerNonCompte<TXiLV1>());
    AjouterTable(SpecialitesOptions =
                     CreerNonCompte<TXiRelationSpecialiteOption>(Options, Specialites));
    // The target is the link between a speciality and an option, not the option itself: a school
    // offers an option within a given speciality.
    AjouterTable(OptionsEtablissements = CreerNonCompte<TXiRelationOptionEtablissement>(
                     Etablissements, SpecialitesOptions));
    AjouterTable(OrientationsEtablissements = CreerNonCompte<TXiRelationOrientationEtablissement>(
                     Etablissements, Orientations));
    AjouterTable(SpecialitesEtablissements = CreerNonCompte<TXiRelationSpecialiteEtablissement>(
                     Etablissements, Specialites));
    AjouterTable(EtablissementsLV1 =
                     CreerNonCompte<TXiRelationEtablissementLV1>(Etablissements, LV1));
    // Natures and Niveaux have the same type; exchanged, they would compile and make the tests
    // look for levels among the natures.
    AjouterTable(OrientationsNiveaux =
                     CreerNonCompte<TXiRelationOrientationNiveau>(Natures, Niveaux, Orientations));
    // The pupil is required, while the five other targets are for choices that may be left at 0,
    // as the cases of the first test show.
    AjouterTable(Voeux = CreerNonCompte<TXiOrientationEleve>(Eleves, Etablissements, Options,
                                                             Orientations, Specialites, Zones));
    AjouterTable(Categories = CreerNonCompte<TXiInternetCategorie>());
    AjouterTable(Infos = CreerNonCompte<TXiInternetInfosDiverses>(Categories));
    AjouterTable(Evenements = CreerNonCompte<TXiInternetEvenement>());
    AjouterTable(Documents = CreerNonCompte<TXiDocJointEtablissement>());
    AjouterTable(
        DocumentsActualites =
            CreerNonCompte<TXiInternetRelationActualiteDocJointEtablissement>(Documents, Infos));
    AjouterTable(DocumentsEvenements =
                     CreerNonCompte<TXiInternetRelationEvenementDocJointEtablissement>(Documents,
                                                                                       Evenements));
    AjouterTable(Reponses = CreerNonCompte<TXiInternetReponseQuest>(Eleves, Infos));
    // Only the news table is passed. The number of the recipient is looked up in the table
    // declared for its genre in DeclarerGenres.
    AjouterTable(PublicsActualites = CreerNonCompte<TXiInternetRelationActualitePublic>(Infos));
    AjouterTable(PublicsEvenements =
                     CreerNonCompte<TXiInternetRelationEvenementPublic>(Evenements));
    // Built without any target: the user number is checked through the genre of the espace alone.
    AjouterTable(Stats = CreerNonCompte<TXiStatsUtilisateurInternet>());
  }
  // Two enumerations lead to the same tables of people, each under its own type information.
  // Responsables, for instance, is reached by InternetPublic_Parent and by Espace_Parent.
  void DeclarerGenres() override {
    TAssocParGenreValeurEtTable* g = GenresAssoc();
    const TInfoType* p = InfoType<TypeGenreInternetPublic>();
    g->Declarer(p, InternetPublic_Classe, Classes);
    g->Declarer(p, InternetPublic_Groupe, Groupes);
    g->Declarer(p, InternetPublic_Professeur, Professeurs);
    g->Declarer(p, InternetPublic_Parent, Responsables);
    g->Declarer(p, InternetPublic_Eleve, Eleves);
    g->Declarer(p, InternetPublic_MaitreDeStage, Maitres);
    g->Declarer(p, InternetPublic_Inspecteur, Inspecteurs);
    g->Declarer(p, InternetPublic_Personnel, Personnels);
    // Espace_Commun and Mobile_Eleve are left out on purpose of the cases below: a genre without a
    // table accepts a number that names nothing, such as 12345. Declaring them here would turn
    // those accepted cases into refusals.
    const TInfoType* e = InfoType<TypeGenreEspace>();
    g->Declarer(e, Espace_Professeur, Professeurs);
    g->Declarer(e, Espace_Parent, Responsables);
    g->Declarer(e, Espace_Eleve, Eleves);
    g->Declarer(e, Espace_Entreprise, Maitres);
    g->Declarer(e, Espace_Academie, Inspecteurs);
    g->Declarer(e, Espace_Etablissement, Personnels);
  }

  // Generic tables, null until CreerTables sets them through their addresses.
  TXiEssaiSco *Eleves = nullptr, *Etablissements = nullptr, *Zones = nullptr, *Niveaux = nullptr,
              *Natures = nullptr, *Classes = nullptr, *Groupes = nullptr, *Professeurs = nullptr,
              *Responsables = nullptr, *Personnels = nullptr, *Maitres = nullptr,
              *Inspecteurs = nullptr;
  TXiOrientation* Orientations = nullptr;
  TXiSecteurDActivite* Secteurs = nullptr;
  TXiSpecialite* Specialites = nullptr;
  TXiOption* Options = nullptr;
  TXiLV1* LV1 = nullptr;
  // Rows of this table are themselves named by OptionsEtablissements, so it is both a link and a
  // target.
  TXiRelationSpecialiteOption* SpecialitesOptions = nullptr;
  TXiRelationOptionEtablissement* OptionsEtablissements = nullptr;
  TXiRelationOrientationEtablissement* OrientationsEtablissements = nullptr;
  TXiRelationSpecialiteEtablissement* SpecialitesEtablissements = nullptr;
  TXiRelationEtablissementLV1* EtablissementsLV1 = nullptr;
  TXiRelationOrientationNiveau* OrientationsNiveaux = nullptr;
  TXiOrientationEleve* Voeux = nullptr;
  TXiInternetCategorie* Categories = nullptr;
  TXiInternetInfosDiverses* Infos = nullptr;
  TXiInternetEvenement* Evenements = nullptr;
  TXiDocJointEtablissement* Documents = nullptr;
  TXiInternetRelationActualiteDocJointEtablissement* DocumentsActualites = nullptr;
  TXiInternetRelationEvenementDocJointEtablissement* DocumentsEvenements = nullptr;
  TXiInternetReponseQuest* Reponses = nullptr;
  TXiInternetRelationActualitePublic* PublicsActualites = nullptr;
  TXiInternetRelationEvenementPublic* PublicsEvenements = nullptr;
  TXiStatsUtilisateurInternet* Stats = nullptr;

 protected:
  // Reached through Detruire by the holder, which is the one the discipline tests use, with this
  // class as its parameter.
  ~TBaseReferencesEssai() override = default;
};

// One row in each table a reference may name.
class ReferencesOrientationInternet : public ::testing::Test {
 protected:
  ReferencesOrientationInternet() {
    // One filler serves all the generic tables, since the name has no part in the references being
    // tested.
    auto Essai = [](TXiEssaiSco* t) {
      return Ligne(t, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"x"; });
    };
    E = Essai(B->Eleves);
    Et = Essai(B->Etablissements);
    Z = Essai(B->Zones);
    N = Essai(B->Niveaux);
    Na = Essai(B->Natures);
    // Groupes gets no row at all, on purpose for the case that gives this number with the genre of
    // groups: it must find nothing there.
    C = Essai(B->Classes);
    P = Essai(B->Personnels);
    O = Ligne(B->Orientations, [](TypeOrientation& r) { r.Libelle = u"2nde GT"; });
    Se = Ligne(B->Secteurs, [](TypeSecteurDActivite& r) { r.Libelle = u"Ens. général"; });
    // S names both O and Se, which by itself is enough to keep these two rows from being deleted
    // in the second test.
    S = Specialite(O, u"Générale", Se);
    Op = Ligne(B->Options, [](TypeOption& r) { r.Option1 = u"Latin"; });
    L = Ligne(B->LV1, [](TypeLV1& r) { r.Libelle = u"Anglais"; });
    // Ties S to Op; this link is what protects the option in the second test, and what
    // OptionsEtablissements names.
    SO = Ligne(B->SpecialitesOptions, [&](TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = S;
      r.NumeroOption = Op;
    });
    // Kept local because no test names the category directly; it exists so that the news row has a
    // valid one.
    const uint32_t LCategorie =
        Ligne(B->Categories, [](TypeInternetCategorie& r) { r.Nom = u"Sorties"; });
    I = Ligne(B->Infos, [&](TypeInternetInfosDiverses& r) { r.NumeroCategorie = LCategorie; });
    Ev = Ligne(B->Evenements, [](TypeInternetEvenement& r) { r.Titre = u"Portes ouvertes"; });
    // An empty filler: the defaults are accepted as they are, and the row is needed for its number
    // alone.
    D = Ligne(B->Documents, [](TypeDocJointEtablissement&) {});
  }
  // Takes the orientation and the sector as numbers so that a case may pass 0 or an absent one.
  // The label varies from case to case, which keeps the rows distinct.
  uint32_t Specialite(uint32_t AOrientation, const char16_t* ALibelle, uint32_t ASecteur) {
    return Ligne(B->Specialites, [&](TypeSpecialite& r) {
      r.NumeroOrientation = AOrientation;
      r.Libelle = ALibelle;
      r.NumeroSecteurDActivite = ASecteur;
    });
  }
  // AChoix runs last and sets the optional references; by default it does nothing, and they keep
  // the values given by InitialiserArticle. The genre is the same for all wishes, so the pupil and
  // the order tell them apart.
  uint32_t Voeu(
      uint32_t AEleve, uint32_t AOrdre,
      const std::function<void(TypeOrientationEleve&)>& AChoix = [](TypeOrientationEleve&) {}) {
    return Ligne(B->Voeux, [&](TypeOrientationEleve& r) {
      r.NumeroEleve = AEleve;
      r.GenreOrientation = CO_DemandeFamilleT2;
      r.Ordre = AOrdre;
      AChoix(r);
    });
  }
  // The genre decides the table in which APublic is sought, so the same number may be valid under
  // one genre and refused under another.
  uint32_t PublicActualite(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne(B->PublicsActualites, [&](TypeInternetRelationActualitePublic& r) {
      r.NumeroInternetActualite = AInfo;
      r.GenrePublic = AGenre;
      r.NumeroPublic = APublic;
    });
  }
  // Same pattern as PublicActualite, for an event in place of a news item.
  uint32_t PublicEvenement(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t APublic) {
    return Ligne(B->PublicsEvenements, [&](TypeInternetRelationEvenementPublic& r) {
      r.NumeroInternetEvenement = AEvenement;
      r.GenrePublic = AGenre;
      r.NumeroPublic = APublic;
    });
  }
  // AUtilisateur is checked against the table declared for AEspace, if there is one. ARang stays 0
  // in the calls of these tests.
  uint32_t Stat(TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t ARang = 0) {
    return Ligne(B->Stats, [&](TypeStatsUtilisateurInternet& r) {
      r.Espace = AEspace;
      r.NumeroUtilisateur = AUtilisateur;
      r.RangUtilisateur = ARang;
    });
  }
  template <class T>
  static std::function<uint32_t()> Paire(TXiSco<T>* t, uint32_t T::*APremier, uint32_t a,
                                         uint32_t T::*ASecond, uint32_t b) {
    // Returns a function and creates nothing yet, so that the refusal happens inside the check
    // that expects it. The table, the two field pointers and the numbers are copied, as the
    // parameters are gone by the time the function is called.
    return [=] {
      return Ligne(t, [&](T& r) {
        // Writes through pointers to members, which lets one helper fill the two references of any
        // link table, whatever their names.
        r.*APremier = a;
        r.*ASecond = b;
      });
    };
  }

  // Declared before the numbers and built before the constructor's body, which uses it straight
  // away to create the rows.
  base_punitions_essai::TBasePossedee<TBaseReferencesEssai> B;
  uint32_t E, Et, Z, N, Na, C, P, O, Se, S, Op, L, SO, I, Ev, D;
  // Stands for a number that names no row. It holds as long as a test creates far fewer than 999
  // rows in a table.
  static constexpr uint32_t KAbsent = 999;
};

// Each creation is accepted, or refused for its references and leaves the
// table as it was.
TEST_F(ReferencesOrientationInternet, NumerosRequisEtFacultatifs) {
  using R = TypeRelationSpecialiteOption;
  using ROE = TypeRelationOptionEtablissement;
  using ROr = TypeRelationOrientationEtablissement;
  using RSE = TypeRelationSpecialiteEtablissement;
  using RL = TypeRelationEtablissementLV1;
  using RDA = TypeInternetRelationActualiteDocJointEtablissement;
  using RDE = TypeInternetRelationEvenementDocJointEtablissement;
  using RQ = TypeInternetReponseQuest;
  // Rank of the next wish, raised each time a wish is attempted, even a refused one. No two
  // attempts then ask for the same rank, so a refusal comes from the reference under test.
  uint32_t LRang = 0;
  auto Niveau = [&](uint32_t ANiveau, uint32_t AOrientation, uint32_t ANature) {
    // The three numbers are copied into the returned function; held by reference, they would be
    // dead once Niveau has returned.
    return [=, this] {
      return Ligne(B->OrientationsNiveaux, [&](TypeRelationOrientationNiveau& r) {
        r.NumeroNiveau = ANiveau;
        r.NumeroOrientation = AOrientation;
        r.NumeroNature = ANature;
      });
    };
  };
  // Sets a single optional field and leaves the others at their defaults, so a refusal can be laid
  // to that field.
  auto VoeuAvec = [&](uint32_t TypeOrientationEleve::*AChamp, uint32_t AValeur) {
    // LRang is captured by reference, unlike the rest, so that the ranks go on across the cases.
    // The function is called within this test, while LRang still exists.
    return [=, &LRang, this] {
      return Voeu(E, ++LRang, [&](TypeOrientationEleve& r) { r.*AChamp = AValeur; });
    };
  };
  // The cases run in the order listed, on the same base, and accepted rows stay for the following
  // ones. A new case that creates a wish for E or a statistic must be counted in the totals
  // checked at the end.
  const struct {
    const char* Cas;
    // Called once, in the loop; building the list creates no row.
    std::function<uint32_t()> Creer;
    // False means that the creation must raise the invalid reference exception, not just fail in
    // some way.
    bool Accepte;
  } LCas[] = {
      {"spécialité sans secteur", [&] { return Specialite(O, u"Sans secteur", 0); }, true},
      {"spécialité sans orientation", [&] { return Specialite(0, u"Orpheline", Se); }, false},
      {"spécialité d'une orientation absente", [&] { return Specialite(KAbsent, u"A", 0); }, false},
      {"spécialité d'un secteur absent", [&] { return Specialite(O, u"B", KAbsent); }, false},
      {"spécialité-option sans option",
       Paire(B->SpecialitesOptions, &R::NumeroSpecialite, S, &R::NumeroOption, 0), false},
      {"spécialité-option sans spécialité",
       Paire(B->SpecialitesOptions, &R::NumeroSpecialite, 0, &R::NumeroOption, Op), false},
      {"option-établissement",
       Paire(B->OptionsEtablissements, &ROE::NumeroRelationSpecialiteOption, SO,
             &ROE::NumeroEtablissement, Et),
       true},
      {"option-établissement sans établissement",
       Paire(B->OptionsEtablissements, &ROE::NumeroRelationSpecialiteOption, SO,
             &ROE::NumeroEtablissement, 0),
       false},
      {"option-établissement d'un lien absent",
       Paire(B->OptionsEtablissements, &ROE::NumeroRelationSpecialiteOption, KAbsent,
             &ROE::NumeroEtablissement, Et),
       false},
      {"orientation-établissement",
       Paire(B->OrientationsEtablissements, &ROr::NumeroOrientation, O, &ROr::NumeroEtablissement,
             Et),
       true},
      {"orientation-établissement sans orientation",
       Paire(B->OrientationsEtablissements, &ROr::NumeroOrientation, 0, &ROr::NumeroEtablissement,
             Et),
       false},
      {"spécialité-établissement sans établissement",
       Paire(B->SpecialitesEtablissements, &RSE::NumeroSpecialite, S, &RSE::NumeroEtablissement,
             KAbsent),
       false},
      {"spécialité-établissement sans spécialité",
       Paire(B->SpecialitesEtablissements, &RSE::NumeroSpecialite, 0, &RSE::NumeroEtablissement,
             Et),
       false},
      {"établissement-LV1",
       Paire(B->EtablissementsLV1, &RL::NumeroEtablissement, Et, &RL::NumeroLV1, L), true},
      {"établissement-LV1 sans langue",
       Paire(B->EtablissementsLV1, &RL::NumeroEtablissement, Et, &RL::NumeroLV1, 0), false},
      {"niveau-orientation sans nature", Niveau(N, O, 0), true},
      {"niveau-orientation d'une nature absente", Niveau(N, O, KAbsent), false},
      {"niveau-orientation sans niveau", Niveau(0, O, Na), false},
      {"niveau-orientation sans orientation", Niveau(N, 0, Na), false},
      {"voeu sans choix", [&] { return Voeu(E, ++LRang); }, true},
      {"voeu sans élève", [&] { return Voeu(0, ++LRang); }, false},
      {"voeu d'un élève absent", [&] { return Voeu(KAbsent, ++LRang); }, false},
      {"voeu complet",
       [&] {
         // Fills the five optional references at once with existing rows, which shows that the
         // refusals below come from the absent number and not from the field being set.
         return Voeu(E, ++LRang, [&](TypeOrientationEleve& r) {
           r.NumeroEtablissement = Et;
           r.NumeroOption = Op;
           r.NumeroOrientation = O;
           // S belongs to O, given just above, so the choices agree with each other.
           r.NumeroSpecialite = S;
           r.NumeroZone = Z;
         });
       },
       true},
      {"voeu d'un établissement absent",
       VoeuAvec(&TypeOrientationEleve::NumeroEtablissement, KAbsent), false},
      {"voeu d'une option absente", VoeuAvec(&TypeOrientationEleve::NumeroOption, KAbsent), false},
      {"voeu d'une orientation absente",
       VoeuAvec(&TypeOrientationEleve::NumeroOrientation, KAbsent), false},
      {"voeu d'une spécialité absente", VoeuAvec(&TypeOrientationEleve::NumeroSpecialite, KAbsent),
       false},
      {"voeu d'une zone absente", VoeuAvec(&TypeOrientationEleve::NumeroZone, KAbsent), false},
      {"document d'actualité",
       Paire(B->DocumentsActualites, &RDA::NumeroDocJointEtablissement, D,
             &RDA::NumeroInternetActualite, I),
       true},
      {"document d'une actualité absente",
       Paire(B->DocumentsActualites, &RDA::NumeroDocJointEtablissement, D,
             &RDA::NumeroInternetActualite, 0),
       false},
      {"document absent d'actualité",
       Paire(B->DocumentsActualites, &RDA::NumeroDocJointEtablissement, KAbsent,
             &RDA::NumeroInternetActualite, I),
       false},
      {"document d'événement",
       Paire(B->DocumentsEvenements, &RDE::NumeroDocJointEtablissement, D,
             &RDE::NumeroInternetEvenement, Ev),
       true},
      {"document d'un événement absent",
       Paire(B->DocumentsEvenements, &RDE::NumeroDocJointEtablissement, D,
             &RDE::NumeroInternetEvenement, KAbsent),
       false},
      {"document absent d'événement",
       Paire(B->DocumentsEvenements, &RDE::NumeroDocJointEtablissement, 0,
             &RDE::NumeroInternetEvenement, Ev),
       false},
      {"réponse", Paire(B->Reponses, &RQ::NumeroInternetInfosDiverses, I, &RQ::NumeroEleve, E),
       true},
      {"réponse sans élève",
       Paire(B->Reponses, &RQ::NumeroInternetInfosDiverses, I, &RQ::NumeroEleve, 0), false},
      {"réponse à une actualité absente",
       Paire(B->Reponses, &RQ::NumeroInternetInfosDiverses, KAbsent, &RQ::NumeroEleve, E), false},
      {"public d'actualité", [&] { return PublicActualite(I, InternetPublic_Classe, C); }, true},
      {"public d'actualité dans la table de son genre",
       [&] { return PublicActualite(I, InternetPublic_Personnel, P); }, true},
      {"public d'actualité hors de la table de son genre",
       [&] { return PublicActualite(I, InternetPublic_Groupe, C); }, false},
      {"public d'actualité sans destinataire",
       [&] { return PublicActualite(I, InternetPublic_Eleve, 0); }, false},
      {"public d'une actualité absente",
       [&] { return PublicActualite(KAbsent, InternetPublic_Classe, C); }, false},
      {"public d'événement", [&] { return PublicEvenement(Ev, InternetPublic_Eleve, E); }, true},
      {"public d'événement sans destinataire",
       [&] { return PublicEvenement(Ev, InternetPublic_Classe, 0); }, false},
      {"public d'un événement absent", [&] { return PublicEvenement(0, InternetPublic_Classe, C); },
       false},
      {"statistique d'un personnel", [&] { return Stat(Espace_Etablissement, P); }, true},
      {"statistique d'un personnel absent", [&] { return Stat(Espace_Etablissement, KAbsent); },
       false},
      {"statistique d'élève sans élève", [&] { return Stat(Espace_Eleve, 0); }, false},
      {"statistique de l'espace commun", [&] { return Stat(Espace_Commun, 0); }, true},
      {"statistique d'un espace mobile", [&] { return Stat(Mobile_Eleve, 12345); }, true},
  };
  for (const auto& c : LCas) {
    // Adds the name of the case to a failure message, as all the cases share the same two checks.
    SCOPED_TRACE(c.Cas);
    if (c.Accepte) {
      // A created row has a number other than 0, since 0 is kept for the absence of a reference.
      EXPECT_NE(c.Creer(), 0u);
    } else {
      // Names the exact exception, so a creation refused for another reason fails the test.
      EXPECT_THROW(c.Creer(), EExceptionReferencementInvalide);
    }
  }
  // Of the nine wishes attempted, two are accepted, at ranks 1 and 4. Five of the refused ones
  // also name E and would appear in this list had they left a row.
  EXPECT_EQ(B->Voeux->ListerParEleve(E).size(), 2u);
  // The accepted statistics are those of the staff member, the common espace and the mobile
  // espace; the two refused ones must not be counted.
  EXPECT_EQ(B->Stats->NbArticles(), 3);
}

// A row a reference names is deleted after the rows naming it.
TEST_F(ReferencesOrientationInternet, UneLigneNommeeNeSeSupprimePas) {
  // This wish names both E and Z, and so protects the pupil and the zone at once.
  const uint32_t v = Voeu(E, 1, [&](TypeOrientationEleve& r) { r.NumeroZone = Z; });
  // P is named here through the genre, and again by the statistic below, with no field of its own
  // for staff. Deletion must therefore also follow references that depend on a genre.
  const uint32_t LPublic = PublicActualite(I, InternetPublic_Personnel, P);
  const uint32_t LStat = Stat(Espace_Etablissement, P);
  // Orientation, option and sector are held by rows of the fixture; the pupil, zone, news item and
  // staff member by the three rows created above.
  const struct {
    const char* Cas;
    // The common type of the tables lets real and generic ones go through the same loop.
    TXiClientServeur_* Table;
    uint32_t Numero;
  } LNommees[] = {{"orientation", B->Orientations, O},
                  {"option", B->Options, Op},
                  {"secteur", B->Secteurs, Se},
                  {"élève", B->Eleves, E},
                  {"zone", B->Zones, Z},
                  {"actualité", B->Infos, I},
                  {"personnel", B->Personnels, P}};
  for (const auto& c : LNommees) {
    SCOPED_TRACE(c.Cas);
    // This exception is not the one raised by a bad creation: it says that the row is still named
    // elsewhere.
    EXPECT_THROW(c.Table->Supprimer(c.Numero), EExceptionReferencementArticleSurSuppression);
    // The refusal must come before any change, leaving the row in place.
    EXPECT_TRUE(c.Table->ArticleExiste(c.Numero));
  }
  // Frees the zone, so the next deletion must pass without an exception.
  B->Voeux->Supprimer(v);
  B->Zones->Supprimer(Z);
  // Both rows naming P have to go before P does: with the statistic still there, the deletion
  // would be refused as in the loop.
  B->PublicsActualites->Supprimer(LPublic);
  B->Stats->Supprimer(LStat);
  // The same call that raised an exception in the loop now succeeds, which shows that the refusal
  // was due to the references alone.
  EXPECT_TRUE(B->Personnels->Supprimer(P));
  EXPECT_FALSE(B->Personnels->ArticleExiste(P));
}

}  // namespace references_orientation_internet_test

}  // namespace tessaron
