// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace harnais_services_declares {

const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceAlternance",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& a = *static_cast<TypeAlternance*>(ARecord);
         a.OrigineCreation = OCA_Utilisateur;
         a.Code = AVariante ? u"Q2" : u"Q1";
         a.Numerateur = AVariante ? 2 : 1;
         a.ChoixFrequence = AVariante ? CChoixFrequenceQZ : CChoixFrequenceH;
         a.DomaineAlternance = TypeDomaine::DepuisValeur(AVariante ? 0xF0 : 0x0F);
       }},
      {u"TServiceCalendrier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeCalendrier*>(ARecord);
         c.Libelle = AVariante ? u"Personnalisé2" : u"Personnalisé1";
         c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
         c.Rang = AVariante ? 8 : 7;
       }},
      {u"TServiceClasse",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // The creations reach the services of later subsystems: their doubles.
         static essai_structure::TJournal LJournal;
         essai_structure::InscrireDoublesClasses(b->ListeProxies(), b, &LJournal);
         essai_structure::PreparerClasses(b, LRefs);
         TypeNiveau n;
         b->XiNiveau()->ValeursParDefaut(n);
         n.Libelle = AVariante ? u"Niveau B" : u"Niveau A";
         uint32_t LNiveau = b->XiNiveau()->ChercherParLibelle(n.Libelle);
         if (LNiveau == 0) LNiveau = LRefs.Creer(b->XiNiveau(), n);
         auto& k = *static_cast<TypeClasse*>(ARecord);
         k.Nom = AVariante ? u"4B" : u"4A";
         k.Infos = AVariante ? u"deux" : u"une";
         k.Effectif = AVariante ? 28 : 24;
         k.NumeroNiveau = LNiveau;
         k.PublierBrevet = AVariante != 0;
         k.DatePublierBrevet = AVariante ? 45000 : 44000;
         k.Couleur = AVariante ? 0x123456 : 0x654321;
         k.NomDivisionGEP = AVariante ? u"D4B" : u"D4A";
         k.SuffixePourGroupe = AVariante ? u"b" : u"a";
         k.GenreNotation =
             AVariante ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Trimestrielle;
         // A constraints record of its own, which its deletion takes.
         TypeContraintesClasse c;
         b->XiContraintesClasse()->ValeursParDefaut(c);
         k.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(c);
         LRefs.Completer(b->XiClasse(), ARecord);
       }},
      {u"TServiceClasseHistorique",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& h = *static_cast<TypeClasseHistorique*>(ARecord);
         h.Nom = AVariante ? u"3B" : u"3A";
       }},
      {u"TServiceDepartement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDepartement*>(ARecord);
         d.Code = AVariante ? u"2A" : u"075";  // normal forms: creation keeps them
         d.Libelle = AVariante ? u"Corse-du-Sud" : u"Paris";
       }},
      {u"TServiceDivisionGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         essai_structure::PreparerClasses(b, LRefs);
         auto& d = *static_cast<TypeDivisionGEP*>(ARecord);
         d.Nom = AVariante ? u"3B" : u"3A";
         d.Effectif = AVariante ? 26 : 25;
         d.Traite = AVariante != 0;
         d.ANFF = AVariante ? u"F2" : u"F1";
         d.NumeroEtablissementBase = b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
         LRefs.Completer(b->XiDivisionGEP(), ARecord);
       }},
      {u"TServiceEtablissement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeEtablissement*>(ARecord);
         e.Nom = AVariante ? u"Lycée Sud" : u"Collège Nord";
         e.Abreviation = AVariante ? u"LS" : u"CN";
         e.NumeroRNE = AVariante ? u"0750002B" : u"0750001A";
         e.Academie = AVariante ? u"Lyon" : u"Paris";
         e.Statut = AVariante ? SE_Prive : SE_Public;
         TypeGenreEtablissement g;
         b->XiGenreEtablissement()->ValeursParDefaut(g);
         // A kind of its own for each record.
         static int LRang = 0;
         g.Libelle = u"G" + U(std::to_string(++LRang));
         e.NumeroGenreEtablissement = LRefs.Creer(b->XiGenreEtablissement(), g);
         LRefs.Completer(b->XiEtablissement(), ARecord);
       }},
      {u"TServiceEtablissementBase",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeEtablissementBase*>(ARecord);
         e.Rang = Et_Secondaire;  // the principal row cannot be deleted
         e.Sensible = AVariante != 0;
         e.NumeroRNESconet = AVariante ? u"0750002B" : u"0750001A";
         e.AnneeScolaireSconet = AVariante ? 2025 : 2024;
         e.OrigineConstruction = AVariante ? OC_STSWEB : OC_GEP;
         e.NumeroHebergement = AVariante ? u"H2" : u"H1";
         e.MotDePasseSynchroSconet.FModeComparaison = AVariante ? 2 : 1;
         e.ExportationSocleENT.UrlExportationSocleEnt =
             AVariante ? u"https://ent.example/b" : u"https://ent.example/a";
         LRefs.Completer(b->XiEtablissementBase(), ARecord);
         // A base has its default header, which new rows take.
         if (b->XiEntete()->NumeroEnteteParDefaut() == 0)
           b->XiEntete()->SetNumeroEnteteParDefaut(e.NumeroEnteteParDefaut);
       }},
      {u"TServiceGenreEtablissement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& g = *static_cast<TypeGenreEtablissement*>(ARecord);
         g.Libelle = AVariante ? u"EREA" : u"CFA";
       }},
      {u"TServiceIntegriteEtablissement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeEtablissement*>(ARecord)->Nom = AVariante ? u"B" : u"A";
       }},
      {u"TServiceMEF",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMEF*>(ARecord);
         m.Code = AVariante ? u"M2" : u"M1";
         m.Libelle = m.Code;
         m.EffectifMEF = AVariante ? 28 : 30;
       }},
      {u"TServiceMEFGEP",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMEFGEP*>(ARecord);
         m.Code = AVariante ? u"G2" : u"G1";
         m.Effectif = AVariante ? 12 : 10;
       }},
      {u"TServiceMEFStat4GEP",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMEFStat4GEP*>(ARecord);
         m.Code = AVariante ? u"2112" : u"2111";
         m.IndemnitePP = AVariante != 0;
       }},
      {u"TServiceNiveau",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& n = *static_cast<TypeNiveau*>(ARecord);
         n.Libelle = AVariante ? u"Niveau 2" : u"Niveau 1";
         n.TexteInformatif = AVariante ? u"b" : u"a";
         n.PublierTexteInformatif = AVariante != 0;
       }},
      {u"TServiceOption",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& o = *static_cast<TypeOption*>(ARecord);
         o.Option1 = AVariante ? u"Latin" : u"Grec";
         o.Option2 = u"LV2";
       }},
      {u"TServicePeriodeCalendrier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& p = *static_cast<TypePeriodeCalendrier*>(ARecord);
         p.Libelle = AVariante ? u"P2" : u"P1";
         p.Abreviation = p.LibelleRacine = p.Libelle;
         p.DomainePeriode = TypeDomaine::DepuisValeur(AVariante ? 0xF0 : 0x0F);
         p.Couleur = AVariante ? 255 : 0xFF;
         p.EstCloturee = AVariante != 0;
       }},
      {u"TServicePartition",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A class of its own for each record.
         static int LRang = 0;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"C" + U(std::to_string(++LRang));
         auto& p = *static_cast<TypePartition*>(ARecord);
         p.Nom = AVariante ? u"Latin" : u"Grec";
         p.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
       }},
      {u"TServicePartieDeClasse",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A class and a partition of its own for each record.
         static int LRang = 0;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"P" + U(std::to_string(++LRang));
         TypePartition x;
         b->XiPartition()->ValeursParDefaut(x);
         x.Nom = u"Demi";
         x.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
         auto& p = *static_cast<TypePartieDeClasse*>(ARecord);
         p.Nom = AVariante ? u"G2" : u"G1";
         p.NumeroClasse = x.NumeroClasse;
         p.NumeroPartition = LRefs.Creer(b->XiPartition(), x);
         p.Effectif = AVariante ? 12 : 11;
       }},
  };
  return LCas;
}

TS_HARNAIS_SERVICES_DECLARES("school/structure/");

}  // namespace harnais_services_declares
}  // namespace tessaron
