// The report book's correspondences on a small school: CreerSupprimer
// rebuilding a pupil's correspondences, and the harness of the services
// this folder declares.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_correspondances {

class Correspondances : public ::testing::Test {
 protected:
  Correspondances() : S(E.Service<IServiceCorrespondanceLivretScolaire>()) {}
  ~Correspondances() override { S = nullptr; }
  uint32_t Creer(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService, uint32_t AEleve) {
    TypeCorrespondanceLivretScolaire c{0, AService, AMeta, AGenre, AEleve};
    return E.Base->XiCorrespondanceLivretScolaire()->CreerArticle(c);
  }
  // (meta-subject, kind, service, pupil) of every row.
  std::set<std::tuple<uint32_t, int, uint32_t, uint32_t>> Lignes() {
    std::set<std::tuple<uint32_t, int, uint32_t, uint32_t>> r;
    auto* t = E.Base->XiCorrespondanceLivretScolaire();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeCorrespondanceLivretScolaire& c = t->Article(n);
      r.insert({c.NumeroMetaMatiere, int(c.GenreEnseignement), c.NumeroService, c.NumeroEleve});
    }
    return r;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceCorrespondanceLivretScolaire> S;
};

TEST_F(Correspondances, OneServiceForBothRebuildsTheRows) {
  const uint32_t LAncienne = Creer(7, EnsCommun, 3, 1);
  const uint32_t LIdent = E.Base->XiCorrespondanceLivretScolaire()->GetIdent(LAncienne);
  Creer(7, EnsSpecialite, 3, 1);  // another kind: kept
  Creer(7, EnsCommun, 3, 2);      // another pupil: kept
  const std::vector<uint32_t> LServices{3}, LEleves{1};
  S->CreerSupprimer(LServices, 7, EnsCommun, LServices, LEleves);
  // Deleted and made again: no row keeps the old one's Ident.
  auto* t = E.Base->XiCorrespondanceLivretScolaire();
  for (uint32_t n : t->GetNumerosArticles()) EXPECT_NE(t->GetIdent(n), LIdent);
  EXPECT_EQ(
      Lignes(),
      (std::set<std::tuple<uint32_t, int, uint32_t, uint32_t>>{
          {7, int(EnsCommun), 3, 1}, {7, int(EnsSpecialite), 3, 1}, {7, int(EnsCommun), 3, 2}}));
  // A service the pupil already has is not made twice.
  const std::vector<uint32_t> LAutres{3, 4};
  S->CreerSupprimer({}, 7, EnsCommun, LAutres, LEleves);
  EXPECT_EQ(Lignes().size(), 4u);
}

}  // namespace essai_correspondances

namespace harnais_services_declares {

// The base's default header, which new layouts name, made once.
uint32_t EnteteParDefaut(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs) {
  TXiEntete* t = ABase->XiEntete();
  if (t->NumeroEnteteParDefaut() == 0) {
    TypeEntete e;
    t->ValeursParDefaut(e);
    t->SetNumeroEnteteParDefaut(ARefs.Creer(t, e));
  }
  return t->NumeroEnteteParDefaut();
}

// A textbook of a teacher made for it.
void ManuelDUnProfesseur(TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
  auto& m = *static_cast<TypeIManuel*>(ARecord);
  TypeProfesseur p;
  b->XiProfesseur()->InitialiserArticle(&p);
  p.Nom = AVariante ? u"MANUEL B" : u"MANUEL A";
  if (m.NumeroProfesseur == 0) m.NumeroProfesseur = r.Creer(b->XiProfesseur(), p);
  m.Titre = p.Nom;
}

const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceCorrespondanceLivretScolaire",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeCorrespondanceLivretScolaire*>(ARecord);
         c.NumeroMetaMatiere = AVariante ? 2 : 1;
         c.GenreEnseignement = AVariante ? EnsSpecialite : EnsCommun;
         c.NumeroService = 5;
         c.NumeroEleve = AVariante ? 6 : 7;
       }},
      {u"TServiceBulletin",
       [](TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
         auto& b = *static_cast<TypeBulletin*>(ARecord);
         b.Nom = AVariante ? u"Bulletin B" : u"Bulletin A";
         if (b.NumeroEntete == 0) b.NumeroEntete = EnteteParDefaut(ABase, ARefs);
       }},
      {u"TServiceMaquetteReleve",
       [](TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMaquetteReleve*>(ARecord);
         m.Libelle = AVariante ? u"Relevé B" : u"Relevé A";
         if (m.NumeroEntete == 0) m.NumeroEntete = EnteteParDefaut(ABase, ARefs);
       }},
      {u"TServiceInfosBrevetEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& i = *static_cast<TypeInfosBrevetEleve*>(ARecord);
         // A pupil of its own each time: the creation checks that it exists.
         static int LRang = 0;
         TypeEleve e;
         b->XiEleve()->InitialiserArticle(&e);
         e.Nom = u"BREVET" + U(std::to_string(++LRang));
         i.NumeroEleve = r.Creer(b->XiEleve(), e);
         // The stage is required.
         if (b->XiPalier()->NbArticles() == 0) {
           TypePalier p;
           p.Code = u"P3";
           r.Creer(b->XiPalier(), p);
         }
         i.NumeroPalier = b->XiPalier()->GetNumerosArticles().front();
         (void)AVariante;
       }},
      {u"TServiceDevoir",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         r.Completer(b->XiDevoir(), ARecord);
         auto& d = *static_cast<TypeDevoir*>(ARecord);
         d.Coefficient = AVariante ? 0x0200 : 0x0100;
         d.Bareme = 0x1400;
         d.DateDevoir = AVariante ? 45910.0 : 45920.0;
       }},
      {u"TServiceDevoirServeur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         r.Completer(b->XiDevoir(), ARecord);
         static_cast<TypeDevoir*>(ARecord)->Coefficient = AVariante ? 0x0200 : 0x0100;
       }},
      {u"TServiceNoteDEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& n = *static_cast<TypeNoteDEleve*>(ARecord);
         n.NumeroDevoir = lignes_devoirs_essai::Devoir(b, r);
         n.NumeroEleve = lignes_devoirs_essai::Eleve(b, r);
         n.Note = AVariante ? 0x0C00 : 0x0A00;
       }},
      {u"TServiceMasqueNote",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMasqueNote*>(ARecord);
         m.NumeroNoteDEleve = lignes_devoirs_essai::Note(b, r);
         m.Masque = AVariante ? 2 : 1;
       }},
      {u"TServiceCoefficientGeneral",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeCoefficientGeneral*>(ARecord)->Coefficient = AVariante ? 0x0200 : 0x0100;
       }},
      {u"TServiceExamenScolaire",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeExamenScolaire*>(ARecord);
         e.Abreviation = AVariante ? u"EX2" : u"EX1";
         e.LibelleLong = AVariante ? u"Examen 2" : u"Examen 1";
       }},
      {u"TServiceNoteExamen",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         r.Completer(b->XiNoteExamen(), ARecord);
         static_cast<TypeNoteExamen*>(ARecord)->Note = AVariante ? 0x0C00 : 0x0A00;
       }},
      {u"TServiceMention",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeMention*>(ARecord)->Libelle = AVariante ? u"Mention B" : u"Mention A";
       }},
      {u"TServiceModeleTravailAFaire",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeModeleTravailAFaire*>(ARecord)->Libelle =
             AVariante ? u"Modèle B" : u"Modèle A";
       }},
      {u"TServiceConvocationConseil",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeConvocationConseil*>(ARecord);
         static int LRang = 0;
         // A council of a course of its own each time: a course carries one.
         TypeCours k;
         b->XiCours()->ValeursParDefaut(k);
         k.StatutCours = TypeStatutCours::ConseilDeClasse;
         TypeConseilDeClasse x;
         b->XiConseilDeClasse()->ValeursParDefaut(x);
         x.NumeroCours = r.Creer(b->XiCours(), k);
         c.NumeroConseil = r.Creer(b->XiConseilDeClasse(), x);
         c.GenreConvoque = AVariante ? GCC_Responsable : GCC_Eleve;
         if (AVariante) {
           TypeResponsable p;
           b->XiResponsable()->ValeursParDefaut(p);
           p.Nom = u"CONVOQUÉ" + U(std::to_string(++LRang));
           c.NumeroConvoque = r.Creer(b->XiResponsable(), p);
         } else {
           TypeEleve e;
           b->XiEleve()->ValeursParDefaut(e);
           e.Nom = u"CONVOQUÉ" + U(std::to_string(++LRang));
           c.NumeroConvoque = r.Creer(b->XiEleve(), e);
         }
       }},
      {u"TServiceAppreciation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& a = *static_cast<TypeAppreciation*>(ARecord);
         a.Rang = AVariante ? 2 : 1;
         a.Intitule = u"Bien";
         r.Completer(b->XiAppreciation(), ARecord);
       }},
      {u"TServiceAppreciationAnnuelle",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& a = *static_cast<TypeAppreciationAnnuelle*>(ARecord);
         // A pupil of its own each time: the creation checks that it exists.
         static int LRang = 0;
         TypeEleve e;
         b->XiEleve()->InitialiserArticle(&e);
         e.Nom = u"ANNUELLE" + U(std::to_string(++LRang));
         a.NumeroEleve = r.Creer(b->XiEleve(), e);
         a.Libelle = AVariante ? u"B" : u"A";
         r.Completer(b->XiAppreciationAnnuelle(), ARecord);
       }},
      {u"TServiceAppreciationGenerique",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         static_cast<TypeAppreciationGenerique*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
         r.Completer(b->XiAppreciationGenerique(), ARecord);
       }},
      {u"TServiceAvisChefDEtablissement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeAvisChefDEtablissement*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServiceAvisOrientation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeAvisOrientation*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServicePonderation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& p = *static_cast<TypePonderation*>(ARecord);
         p.Numerateur = AVariante ? 3 : 1;
         p.Denominateur = AVariante ? 4 : 2;
       }},
      {u"TServicePeriodeNotation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& p = *static_cast<TypePeriodeNotation*>(ARecord);
         p.Libelle = AVariante ? u"Période B" : u"Période A";
         p.DateDebut = AVariante ? 45001 : 45000;
       }},
      {u"TServiceCommentaireOrientation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeCommentaireOrientation*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServiceIManuel", &ManuelDUnProfesseur},
      {u"TServiceIManuelSSO", &ManuelDUnProfesseur},
  };
  return LCas;
}

TS_HARNAIS_SERVICES_DECLARES("school/teaching/");

}  // namespace harnais_services_declares
}  // namespace tessaron
