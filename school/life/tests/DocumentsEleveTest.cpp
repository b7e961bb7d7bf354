// The pupils' documents over real files: a label is one plain name, refused
// before anything is written; the file lies in its pupil's folder; a
// document whose record is refused leaves no file; the same label twice for
// one pupil is refused without touching the first file; a rename keeps the
// bytes and a file changed by hand is caught; the events made for a
// document, the relations, and the deletions that follow an event's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "database/XiCourant.h"
#include "essais/RefusEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_DocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/life/LibellesDocuments.h"
#include "school/life/tests/DocumentsEleveEssai.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace essai_documents_eleve {

using essai::Refus;

TEST(LibellesDocuments, UnNomSimpleSeulement) {
  const struct {
    const char16_t* Libelle;
    bool Valide;
  } KCas[] = {
      {u"Bulletin.pdf", true},
      {u"certificat médical", true},
      {u"..pdf", true},
      {u"a..b", true},
      {u"", false},
      {u".", false},
      {u"..", false},
      {u"a/b", false},
      {u"a\\b", false},
      {u"C:x", false},
      {u"/etc", false},
      {u"a\u0001b", false},
      {u"fin\n", false},
      {u"\u007F", false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(c.Libelle));
    EXPECT_EQ(EstLibelleDocumentValide(c.Libelle), c.Valide);
    if (c.Valide)
      EXPECT_EQ(NomRelatifDocument(1234, c.Libelle), u"1234\\" + UString(c.Libelle));
    else
      EXPECT_THROW(NomRelatifDocument(1234, c.Libelle), EArgumentInvalide);
  }
}

TEST_F(DocumentsEleve, UnLibelleParEleveDansSonDossier) {
  const uint32_t d1 = Creer(Eleve1, u"Bulletin.pdf", "premier");
  const uint32_t d2 = Creer(Eleve2, u"Bulletin.pdf", "second");
  EXPECT_EQ(Lire(Fichier(Eleve1, "Bulletin.pdf")), "premier");
  EXPECT_EQ(Lire(Fichier(Eleve2, "Bulletin.pdf")), "second");
  EXPECT_EQ(Td()->GetCheminRelatif(d1),
            U(std::to_string(B()->XiEleve()->GetIdent(Eleve1))) + u"\\Bulletin.pdf");
  EXPECT_NE(d1, d2);
  // The same label again for the first pupil: refused, nothing overwritten.
  const auto LAvant = Fichiers();
  EXPECT_ANY_THROW(Creer(Eleve1, u"Bulletin.pdf", "écrasé"));
  EXPECT_EQ(Fichiers(), LAvant);
  EXPECT_EQ(Td()->NbArticles(), 2);
}

TEST_F(DocumentsEleve, LibellesHostilesRefusesSansRienEcrire) {
  const uint32_t LGarde = Creer(Eleve1, u"garde.txt", "gardé");
  const UString LLong(300, u'x');
  const struct {
    const char* Cas;
    UString Libelle;
  } KCas[] = {
      {"..", u".."},
      {"a/b", u"a/b"},
      {"a\\b", u"a\\b"},
      {"C:x", u"C:x"},
      {"vide", u""},
      {".", u"."},
      {"contrôle", u"a\u0007b"},
      {"300 unités", LLong},
      {"remonte", u"../../x"},
      {"absolu", u"/tmp/x"},
  };
  const auto LAvant = Fichiers();
  const int LLignes = B()->XiFichierExterne()->NbArticles();
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_ANY_THROW(Creer(Eleve1, c.Libelle, "hostile"));
    EXPECT_ANY_THROW(S->ModifierLibellePublie(LGarde, c.Libelle));
    EXPECT_EQ(Fichiers(), LAvant);
    EXPECT_EQ(Td()->NbArticles(), 1);
    EXPECT_EQ(B()->XiFichierExterne()->NbArticles(), LLignes);
    EXPECT_EQ(Td()->Article(LGarde).LienExterne.LibellePublie, u"garde.txt");
  }
  EXPECT_THROW(Creer(Eleve1, u"..", "x"), EArgumentInvalide);
  EXPECT_EQ(Contenu(LGarde), "gardé");
}

// The record refused after the file was written (its owner is no teacher):
// the file goes with the undone transaction.
TEST_F(DocumentsEleve, UnEnregistrementRefuseNeLaissePasDeFichier) {
  EXPECT_ANY_THROW(Creer(Eleve1, u"orphelin.txt", "contenu", GPDJE_Professeur, 999));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "orphelin.txt")));
  EXPECT_EQ(Td()->NbArticles(), 0);
}

TEST_F(DocumentsEleve, RenommerGardeLesOctetsEtUnFichierTouchEstDetecte) {
  const uint32_t d = Creer(Eleve1, u"avant.txt", "les octets");
  S->ModifierLibellePublie(d, u"après.txt");
  EXPECT_FALSE(Existe(Fichier(Eleve1, "avant.txt")));
  EXPECT_EQ(Lire(Fichier(Eleve1, "après.txt")), "les octets");
  EXPECT_EQ(Td()->Article(d).LienExterne.LibellePublie, u"après.txt");
  EXPECT_EQ(Contenu(d), "les octets");
  // A label another document of the pupil has: refused, the file stays.
  Creer(Eleve1, u"autre.txt", "autre");
  EXPECT_ANY_THROW(S->ModifierLibellePublie(d, u"autre.txt"));
  EXPECT_EQ(Lire(Fichier(Eleve1, "après.txt")), "les octets");
  EXPECT_EQ(Lire(Fichier(Eleve1, "autre.txt")), "autre");
  // New content, same name.
  TFluxSerialisable f = Flux("nouveau");
  const TFluxSerialisable* p = &f;
  S->Modifier(d, u"ailleurs", p);
  EXPECT_EQ(Contenu(d), "nouveau");
  EXPECT_EQ(Td()->Article(d).LienExterne.AdressePhysique, u"ailleurs");
  Ecrire(Fichier(Eleve1, "après.txt"), "changé à la main");
  EXPECT_EQ(Refus([&] { Contenu(d); }),
            "Le fichier physique est desynchronisé des informations de la base");
}

TEST_F(DocumentsEleve, UnePunitionAbsenteEstCreeePourLeDocument) {
  // The natures by label: the punishment takes the first.
  TypeNaturePunition n;
  B()->XiNaturePunition()->ValeursParDefaut(n);
  n.Libelle = u"Retenue";
  E.Refs.Creer(B()->XiNaturePunition(), n);
  n.Libelle = u"Devoir";
  const uint32_t LDevoir = E.Refs.Creer(B()->XiNaturePunition(), n);
  TFluxSerialisable f = Flux("convocation");
  const TFluxSerialisable* p = &f;
  uint32_t LPunition = 9999, LDocument = 0;
  S->CreerPJPunition(u"", u"punition.txt", p, Eleve1, GPDJE_Administratif, 0, LPunition, 45123,
                     LDocument);
  ASSERT_TRUE(B()->XiPunition()->ArticleExiste(LPunition));
  EXPECT_EQ(B()->XiPunition()->Article(LPunition).NumeroEleve, Eleve1);
  EXPECT_EQ(B()->XiPunition()->Article(LPunition).DateDemande.Valeur, 45123);
  EXPECT_EQ(B()->XiPunition()->Article(LPunition).NumeroNaturePunition, LDevoir);
  ASSERT_TRUE(Td()->ArticleExiste(LDocument));
  EXPECT_EQ(Tr()->ListerParEvenement(LPunition, GEVS_Punition).size(), 1u);
  // A dossier too, of the first object.
  E.Objet(u"Zèle");
  const uint32_t LPremier = E.Objet(u"Absence");
  uint32_t LDossier = 0, LRelation = 0;
  S->AjouterRelationDocJointDossierVS(LDocument, LDossier, LRelation);
  ASSERT_TRUE(B()->XiDossier()->ArticleExiste(LDossier));
  EXPECT_EQ(B()->XiDossier()->Article(LDossier).NumeroObjetDossier, LPremier);
  EXPECT_EQ(B()->XiDossier()->Article(LDossier).NumeroEleve, Eleve1);
  EXPECT_EQ(B()->XiDossier()->GestionCourant()->NumeroArticleCourant(), LDossier);
  EXPECT_NE(LRelation, 0u);
  // Twice to one dossier: refused by the relations.
  uint32_t LEncore = 77;
  EXPECT_ANY_THROW(S->AjouterRelationDocJointDossierVS(LDocument, LDossier, LEncore));
  // A missing document: nothing, and 0.
  LEncore = 77;
  S->AjouterRelationDocJointDossierVS(LDocument + 100, LDossier, LEncore);
  EXPECT_EQ(LEncore, 0u);
  // A sanction of the first nature by label, dated on the document.
  TypeNatureSanction ns;
  B()->XiNatureSanction()->ValeursParDefaut(ns);
  ns.Libelle = u"Exclusion";
  E.Refs.Creer(B()->XiNatureSanction(), ns);
  ns.Libelle = u"Avertissement";
  const uint32_t LAvertissement = E.Refs.Creer(B()->XiNatureSanction(), ns);
  uint32_t LSanction = 9999, LAutre = 0;
  TFluxSerialisable g = Flux("sanction");
  const TFluxSerialisable* q = &g;
  S->CreerPJSanction(u"", u"sanction.txt", q, Eleve1, GPDJE_Administratif, 0, LSanction, 45123,
                     LAutre);
  ASSERT_TRUE(B()->XiSanction()->ArticleExiste(LSanction));
  const TypeSanction& LCree = B()->XiSanction()->Article(LSanction);
  EXPECT_EQ(LCree.NumeroEleve, Eleve1);
  EXPECT_EQ(LCree.NumeroNatureSanction, LAvertissement);
  EXPECT_EQ(LCree.NumeroObjetDossier, LPremier);
  for (TDateTime d : {LCree.DateDemande, LCree.DateDebut, LCree.DateFin})
    EXPECT_EQ(d.Valeur, 45123);
  EXPECT_EQ(Tr()->ListerParEvenement(LSanction, GEVS_Sanction).size(), 1u);
}

// An internship and a follow-up the document names but that do not exist
// are made for it through their services: the internship bare, the
// follow-up under the internship given and the first internship object.
TEST_F(DocumentsEleve, UnStageEtUnSuiviAbsentsSontCreesPourLeDocument) {
  E.Objet(u"Visite", false, CD_Stage);
  const uint32_t LBilan = E.Objet(u"Bilan", false, CD_Stage);
  E.Objet(u"Absence");
  TFluxSerialisable f = Flux("convention");
  const TFluxSerialisable* p = &f;
  uint32_t LStage = 9999, LDocument = 0;
  S->CreerPJStage(u"", u"convention.pdf", p, Eleve1, GPDJE_Administratif, 0, LStage, 45200,
                  LDocument);
  ASSERT_TRUE(B()->XiStage()->ArticleExiste(LStage));
  EXPECT_EQ(B()->XiStage()->Article(LStage).NumeroEleve, Eleve1);
  EXPECT_EQ(B()->XiStage()->Article(LStage).NumeroEntreprise, 0u);
  EXPECT_EQ(Tr()->ListerParEvenement(LStage, GEVS_Stage).size(), 1u);
  uint32_t LSuivi = 9999, LAutre = 0;
  TFluxSerialisable g = Flux("visite");
  const TFluxSerialisable* q = &g;
  S->CreerPJSuiviStage(u"", u"visite.pdf", q, Eleve1, GPDJE_Administratif, 0, LSuivi, LStage, 45210,
                       LAutre);
  ASSERT_TRUE(B()->XiSuiviStage()->ArticleExiste(LSuivi));
  const TypeSuiviStage& s = B()->XiSuiviStage()->Article(LSuivi);
  EXPECT_EQ(s.NumeroStage, LStage);
  EXPECT_EQ(s.NumeroObjetDossier, LBilan);
  EXPECT_EQ(s.Date.Valeur, 45210);
  EXPECT_EQ(B()->XiSuiviStage()->GestionCourant()->NumeroArticleCourant(), LSuivi);
  EXPECT_EQ(Tr()->ListerParEvenement(LSuivi, GEVS_SuiviStage).size(), 1u);
  // The first document to the same internship again: refused.
  uint32_t LRelation = 77;
  EXPECT_ANY_THROW(S->AjouterRelationDocJointStage(LDocument, LStage, LRelation));
  EXPECT_EQ(Tr()->ListerParEvenement(LStage, GEVS_Stage).size(), 1u);
  // The second attached to the internship too: both documents on it.
  S->AjouterRelationDocJointStage(LAutre, LStage, LRelation);
  EXPECT_NE(LRelation, 0u);
  EXPECT_EQ(Tr()->ListerParEvenement(LStage, GEVS_Stage).size(), 2u);
}

// A punishment goes: its document alone with it, the shared one loses the
// relation only.
TEST_F(DocumentsEleve, SuppressionDUnEvenementEtDUneRelation) {
  const uint32_t o = E.Objet(u"Retard");
  const uint32_t p = E.Punition(o), s = E.Sanction(o), d = E.Dossier(o);
  const uint32_t LSeul = Creer(Eleve1, u"seul.txt", "1");
  const uint32_t LPartage = Creer(Eleve1, u"partage.txt", "2");
  Relation(LSeul, GEVS_Punition, p);
  Relation(LPartage, GEVS_Punition, p);
  const uint32_t LSanction = Relation(LPartage, GEVS_Sanction, s);
  S->MAJSurSuppressionEvenementVS(GEVS_Punition, p);
  EXPECT_FALSE(Td()->ArticleExiste(LSeul));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "seul.txt")));
  EXPECT_TRUE(Td()->ArticleExiste(LPartage));
  EXPECT_EQ(Tr()->ListerParDocJoint(LPartage), std::vector<uint32_t>{LSanction});
  // Detached from the last dossier: gone, with its sanction relation and file.
  const uint32_t LDossier = Relation(LPartage, GEVS_DossierVS, d);
  S->MAJSurSuppressionRelationDocJointEvenementVS(LDossier);
  EXPECT_FALSE(Td()->ArticleExiste(LPartage));
  EXPECT_FALSE(Tr()->ArticleExiste(LSanction));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "partage.txt")));
  S->MAJSurSuppressionRelationDocJointEvenementVS(LDossier);  // gone: nothing
  // The dossier's deletion reaches its documents.
  const uint32_t LDuDossier = Creer(Eleve1, u"dossier.txt", "3");
  Relation(LDuDossier, GEVS_DossierVS, d);
  E.Service<IServiceDossier>()->Supprimer(d);
  EXPECT_FALSE(Td()->ArticleExiste(LDuDossier));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "dossier.txt")));
}

// A link, or a file of the establishment's kind that no document holds:
// never another document's file, a pupil's or a photo.
TEST_F(DocumentsEleve, LiensDeLEtablissement) {
  IPtr<IServiceDocJointEtablissement> se = E.Service<IServiceDocJointEtablissement>();
  IPtr<IServiceFichierExterne> sf = ServiceRequis<IServiceFichierExterne>(B());
  auto Fichier = [&](const UString& ANom, uint32_t AGenre) {
    TFluxSerialisable f = Flux("x");
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    sf->CreerFichier(ANom, AGenre, p, n);
    return n;
  };
  TFluxSerialisable f = Flux("menu");
  const TFluxSerialisable* p = &f;
  uint32_t LMenu = 0;
  se->CreerPieceJointe(u"", u"menu.pdf", p, LMenu);
  EXPECT_EQ(Lire("base/DocJointEtablissement/menu.pdf"), "menu");
  EXPECT_EQ(B()->XiDocJointEtablissement()->Article(LMenu).LienExterne.AdressePhysique,
            u"menu.pdf");
  const uint32_t LEleve = Creer(Eleve1, u"bulletin.pdf", "privé");
  const uint32_t LPhoto = Fichier(u"photo.jpg", KGenrePhotos);
  const uint32_t LLibre = Fichier(u"libre.pdf", GFEX_DocJointEtablissement);
  const struct {
    const char* Cas;
    TypeNatureLienExterne Nature;
    uint32_t Fichier;
    bool Accepte;
  } KCas[] = {
      {"un lien", DJ_URL, 0, true},
      {"un lien qui nomme un fichier", DJ_URL, LPhoto, false},
      {"une photo", DJ_Fichier, LPhoto, false},
      {"le fichier d'un élève", DJ_Fichier, Td()->Article(LEleve).LienExterne.NumeroFichierExterne,
       false},
      {"le fichier d'un autre document", DJ_Fichier,
       B()->XiDocJointEtablissement()->Article(LMenu).LienExterne.NumeroFichierExterne, false},
      {"aucun fichier", DJ_Fichier, 0, false},
      {"un fichier libre de l'établissement", DJ_Fichier, LLibre, true},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TypeLienExterne l;
    l.NatureDocument = c.Nature;
    l.LibellePublie = U(c.Cas);
    l.AdressePhysique = u"https://example.org/";
    l.NumeroFichierExterne = c.Fichier;
    const int LAvant = B()->XiDocJointEtablissement()->NbArticles();
    uint32_t n = 99;
    if (c.Accepte) {
      se->Creer(l, n);
      EXPECT_TRUE(B()->XiDocJointEtablissement()->ArticleExiste(n));
    } else {
      EXPECT_THROW(se->Creer(l, n), EArgumentInvalide);
      EXPECT_EQ(n, 0u);
      EXPECT_EQ(B()->XiDocJointEtablissement()->NbArticles(), LAvant);
    }
  }
  // A link's label is no file name; a file's is checked.
  uint32_t LLien = 0;
  TypeLienExterne l;
  l.NatureDocument = DJ_URL;
  l.LibellePublie = u"site";
  l.NumeroFichierExterne = 0;
  se->Creer(l, LLien);
  const auto LAvant = Fichiers();
  se->ModifierLibellePublie(LLien, u"le site: https://example.org/");
  EXPECT_EQ(Fichiers(), LAvant);
  EXPECT_THROW(se->ModifierLibellePublie(LMenu, u"../menu.pdf"), EArgumentInvalide);
  se->ModifierLibellePublie(LMenu, u"menu de juin.pdf");
  EXPECT_EQ(Lire("base/DocJointEtablissement/menu de juin.pdf"), "menu");
}

// A document given to no memo makes one, empty; the memo's deletion takes
// the document and its file.
TEST_F(DocumentsEleve, MemoDuDocument) {
  TFluxSerialisable f = Flux("mot des parents");
  const TFluxSerialisable* p = &f;
  uint32_t LMemo = 0, n = 0;
  S->CreerPJMemoEleve(u"", u"mot.txt", p, Eleve1, GPDJE_Administratif, 0, LMemo, 45000, n);
  ASSERT_TRUE(B()->XiMemoEleve()->ArticleExiste(LMemo));
  EXPECT_EQ(B()->XiMemoEleve()->Article(LMemo).NumeroEleve, Eleve1);
  EXPECT_EQ(B()->XiMemoEleve()->Article(LMemo).Texte, u"");
  ASSERT_TRUE(Existe(Fichier(Eleve1, "mot.txt")));
  E.Service<IServiceMemoEleve>()->Supprimer(LMemo);
  EXPECT_FALSE(B()->XiMemoEleve()->ArticleExiste(LMemo));
  EXPECT_FALSE(Td()->ArticleExiste(n));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "mot.txt")));
}

// The same for an orientation wish: made from the table's defaults, its
// deletion takes the document.
TEST_F(DocumentsEleve, OrientationDuDocument) {
  TFluxSerialisable f = Flux("voeux");
  const TFluxSerialisable* p = &f;
  uint32_t LVoeu = 0, n = 0;
  S->CreerPJOrientationEleve(u"", u"voeux.txt", p, Eleve1, GPDJE_Administratif, 0, LVoeu, 45000, n);
  ASSERT_TRUE(B()->XiOrientationEleve()->ArticleExiste(LVoeu));
  EXPECT_EQ(B()->XiOrientationEleve()->Article(LVoeu).NumeroEleve, Eleve1);
  E.Service<IServiceOrientationEleve>()->Supprimer(LVoeu);
  EXPECT_FALSE(B()->XiOrientationEleve()->ArticleExiste(LVoeu));
  EXPECT_FALSE(Td()->ArticleExiste(n));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "voeux.txt")));
}

}  // namespace essai_documents_eleve
}  // namespace tessaron
