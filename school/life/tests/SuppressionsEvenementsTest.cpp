// The deletion of a school-life event through its own service reaches what
// shows it: its dossier elements go (the other events of the dossier stay),
// a document it alone held goes with its file, a document it shares loses
// its relation only; the convocation events of an absence go with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/life/tests/DocumentsEleveEssai.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"

namespace tessaron {
namespace essai_suppressions_evenements {

using essai_documents_eleve::DocumentsEleve;

class SuppressionsEvenements : public DocumentsEleve {};

struct TCasEvenement {
  const char* Nom;
  TypeGenreElementDossier GenreElement;
  bool AvecDocuments;
  TypeGenreEvenementVS GenreDocument;
};

TEST_F(SuppressionsEvenements, ChaqueEvenementEmporteSesElementsEtSesDocuments) {
  const TCasEvenement KCas[] = {
      {"absence", GE_Absence, true, GEVS_AbsenceEleve},
      {"absence au repas", GE_AbsenceRepas, false, GEVS_DossierVS},
      {"absence à l'internat", GE_AbsenceInternat, false, GEVS_DossierVS},
      {"dispense", GE_Dispense, true, GEVS_Dispense},
      {"communication", GE_Communication, false, GEVS_DossierVS},
  };
  const uint32_t o = E.Objet(u"Assiduité");
  int LRang = 0;
  for (const TCasEvenement& c : KCas) {
    SCOPED_TRACE(c.Nom);
    const std::string LSuffixe = std::to_string(++LRang);
    // The event, and a function deleting it through its service.
    uint32_t n = 0;
    std::function<void()> Supprimer;
    std::function<bool()> Reste;
    switch (c.GenreElement) {
      case GE_Absence: {
        TypeAbsenceEleve a = AbsenceValideEssai(B());
        a.PlaceDebut = 10 * LRang;
        a.PlaceFin = 10 * LRang + 2;
        n = E.Refs.Creer(B()->XiAbsenceEleve(), a);
        Supprimer = [&, n] { E.Service<IServiceAbsenceEleve>()->Supprimer(n); };
        Reste = [&, n] { return B()->XiAbsenceEleve()->ArticleExiste(n); };
        break;
      }
      case GE_AbsenceRepas:
        n = E.AbsenceRepas();
        Supprimer = [&, n] { E.Service<IServiceAbsenceRepas>()->Supprimer(n); };
        Reste = [&, n] { return B()->XiAbsenceRepas()->ArticleExiste(n); };
        break;
      case GE_AbsenceInternat: {
        TypeAbsenceInternat a;
        B()->XiAbsenceInternat()->ValeursParDefaut(a);
        a.NumeroEleve = Eleve1;
        a.DateDebut = a.DateFin = 45000;
        n = E.Refs.Creer(B()->XiAbsenceInternat(), a);
        Supprimer = [&, n] { E.Service<IServiceAbsenceInternat>()->Supprimer(n); };
        Reste = [&, n] { return B()->XiAbsenceInternat()->ArticleExiste(n); };
        break;
      }
      case GE_Dispense: {
        TypeDispense d;
        B()->XiDispense()->ValeursParDefaut(d);
        d.NumeroEleve = Eleve1;
        n = E.Refs.Creer(B()->XiDispense(), d);
        Supprimer = [&, n] { E.Service<IServiceDispense>()->Supprimer(n); };
        Reste = [&, n] { return B()->XiDispense()->ArticleExiste(n); };
        break;
      }
      default: {
        TypeCommunication m;
        B()->XiCommunication()->ValeursParDefaut(m);
        m.NumeroEleve = Eleve1;
        n = E.Refs.Creer(B()->XiCommunication(), m);
        Supprimer = [&, n] { E.Service<IServiceCommunication>()->Supprimer(n); };
        Reste = [&, n] { return B()->XiCommunication()->ArticleExiste(n); };
        break;
      }
    }
    // Two dossiers show the event; the first holds another event as well.
    const uint32_t d1 = E.Dossier(o), d2 = E.Dossier(o);
    const uint32_t LElement1 = E.Element(d1, c.GenreElement, n);
    const uint32_t LElement2 = E.Element(d2, c.GenreElement, n);
    const uint32_t LAutre = E.Element(d1, GE_Punition, E.Punition(o));
    uint32_t LSeul = 0, LPartage = 0, LRelationDossier = 0;
    if (c.AvecDocuments) {
      LSeul = Creer(Eleve1, U("seul" + LSuffixe + ".txt"), "seul");
      LPartage = Creer(Eleve1, U("partage" + LSuffixe + ".txt"), "partagé");
      Relation(LSeul, c.GenreDocument, n);
      Relation(LPartage, c.GenreDocument, n);
      LRelationDossier = Relation(LPartage, GEVS_DossierVS, d1);
    }

    Supprimer();

    EXPECT_FALSE(Reste());
    EXPECT_FALSE(B()->XiElementDossier()->ArticleExiste(LElement1));
    EXPECT_FALSE(B()->XiElementDossier()->ArticleExiste(LElement2));
    EXPECT_TRUE(B()->XiElementDossier()->ArticleExiste(LAutre));
    EXPECT_TRUE(B()->XiDossier()->ArticleExiste(d1));
    if (c.AvecDocuments) {
      EXPECT_FALSE(Td()->ArticleExiste(LSeul));
      EXPECT_FALSE(Existe(Fichier(Eleve1, "seul" + LSuffixe + ".txt")));
      ASSERT_TRUE(Td()->ArticleExiste(LPartage));
      EXPECT_EQ(Tr()->ListerParDocJoint(LPartage), std::vector<uint32_t>{LRelationDossier});
      EXPECT_EQ(Contenu(LPartage), "partagé");
    }
  }
}

// An absence's convocation events go with it, not those of another.
TEST_F(SuppressionsEvenements, LesConvocationsDUneAbsence) {
  TypeAbsenceEleve a = AbsenceValideEssai(B());
  a.PlaceDebut = 10;
  a.PlaceFin = 12;
  const uint32_t LAbsence = E.Refs.Creer(B()->XiAbsenceEleve(), a);
  a.PlaceDebut = 20;
  a.PlaceFin = 22;
  const uint32_t LAutre = E.Refs.Creer(B()->XiAbsenceEleve(), a);
  // One convocation each: a convocation names one event of a genre.
  auto Evenement = [&](uint32_t AAbsence) {
    TypeConvocationVieScolaire cv;
    B()->XiConvocationVieScolaire()->ValeursParDefaut(cv);
    cv.NumeroEleve = Eleve1;
    TypeConvocationVieScolaireEvenement e;
    B()->XiConvocationVieScolaireEvenement()->ValeursParDefaut(e);
    e.NumeroConvocationVS = E.Refs.Creer(B()->XiConvocationVieScolaire(), cv);
    e.GenreConvocationVS = CVS_Absence;
    e.NumeroGenreVS = AAbsence;
    return E.Refs.Creer(B()->XiConvocationVieScolaireEvenement(), e);
  };
  const uint32_t e1 = Evenement(LAbsence), e2 = Evenement(LAutre);
  E.Service<IServiceAbsenceEleve>()->Supprimer(LAbsence);
  EXPECT_FALSE(B()->XiConvocationVieScolaireEvenement()->ArticleExiste(e1));
  EXPECT_TRUE(B()->XiConvocationVieScolaireEvenement()->ArticleExiste(e2));
}

// A document given for an exemption that is none: the exemption made for
// the document's pupil and date, on the first subject by code; its deletion
// then takes the document and its file.
TEST_F(SuppressionsEvenements, UneDispenseCreeePourLeDocument) {
  const uint32_t LSecond = base_matieres_essai::MatiereEssai(B()->XiMatiere(), u"Sport", u"EPS");
  const uint32_t LPremier =
      base_matieres_essai::MatiereEssai(B()->XiMatiere(), u"Musique", u"EDMUS");
  ASSERT_NE(LSecond, LPremier);
  TFluxSerialisable f = Flux("certificat");
  const TFluxSerialisable* p = &f;
  uint32_t LDispense = 9999, LDocument = 0;
  S->CreerPJDispense(u"", u"certificat.pdf", p, Eleve1, GPDJE_Administratif, 0, LDispense, 45123,
                     LDocument);
  ASSERT_TRUE(B()->XiDispense()->ArticleExiste(LDispense));
  const TypeDispense d = B()->XiDispense()->Article(LDispense);
  EXPECT_EQ(d.NumeroEleve, Eleve1);
  EXPECT_EQ(d.NumeroMatiere, LPremier);
  EXPECT_EQ(d.DateDebut.Valeur, 45123);
  EXPECT_EQ(d.DateFin.Valeur, 45123);
  EXPECT_EQ(Tr()->ListerParEvenement(LDispense, GEVS_Dispense).size(), 1u);
  // The same document to that exemption again: refused by the relations.
  uint32_t LRelation = 0;
  EXPECT_ANY_THROW(S->AjouterRelationDocJointDispense(LDocument, LDispense, LRelation));
  E.Service<IServiceDispense>()->Supprimer(LDispense);
  EXPECT_FALSE(Td()->ArticleExiste(LDocument));
  EXPECT_FALSE(Existe(Fichier(Eleve1, "certificat.pdf")));
}

}  // namespace essai_suppressions_evenements
}  // namespace tessaron
