// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"

namespace tessaron {
namespace harnais_services_declares {

const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceActeurDossier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeActeurDossier*>(ARecord)->Nom =
             AVariante ? u"Un surveillant" : u"Un voisin";
       }},
      {u"TServiceConvocationVieScolaire",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeConvocationVieScolaire*>(ARecord);
         c.DTConvocation = AVariante ? 45001.5 : 45000.25;
         c.Commentaire = AVariante ? u"avec les parents" : u"seul";
         c.EstReglee = AVariante != 0;
         LRefs.Completer(b->XiConvocationVieScolaire(), ARecord);
       }},
      {u"TServiceConvocationVieScolaireEvenement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeConvocationVieScolaireEvenement*>(ARecord);
         e.GenreConvocationVS = CVS_Comportement;  // no table: any number
         e.NumeroGenreVS = AVariante ? 2 : 1;
         LRefs.Completer(b->XiConvocationVieScolaireEvenement(), ARecord);
       }},
      {u"TServiceDocJointEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDocJointEleve*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Bulletin" : u"Certificat";
         LRefs.Completer(b->XiDocJointEleve(), ARecord);
       }},
      {u"TServiceDocJointEtablissement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDocJointEtablissement*>(ARecord);
         d.LienExterne.NatureDocument = DJ_URL;
         d.LienExterne.LibellePublie = AVariante ? u"Menu" : u"Règlement";
       }},
      {u"TServiceDossier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& d = *static_cast<TypeDossier*>(ARecord);
         d.GenreCategorieDossier = AVariante ? CD_Social : CD_Comportement;
         d.DateDossier = AVariante ? 45100 : 45000;
         d.Commentaire = AVariante ? u"suite" : u"début";
         d.Deploye = AVariante != 0;
         d.PublicationWeb = AVariante != 0;
         LRefs.Completer(b->XiDossier(), ARecord);
       }},
      {u"TServiceElementDossier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeElementDossier*>(ARecord);
         e.GenreElement = GE_Punition;
         e.PublicationWeb = AVariante != 0;
         LRefs.Completer(b->XiElementDossier(), ARecord);
       }},
      {u"TServiceLieuDossier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& l = *static_cast<TypeLieuDossier*>(ARecord);
         l.GenreLieu = AVariante ? LD_Stage : LD_VieScolaire;
         l.Nom = AVariante ? u"Atelier" : u"Préau";
       }},
      {u"TServiceObjetDossier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& o = *static_cast<TypeObjetDossier*>(ARecord);
         o.GenreCategorieDossier = AVariante ? CD_Sante : CD_Comportement;
         o.Libelle = AVariante ? u"Chute" : u"Bousculade";
         o.Couleur = AVariante ? 0x00FF00 : 0x0000FF;
         o.DossierObligatoire = false;  // no punishment to open a dossier for
         o.PublicationWeb = AVariante != 0;
       }},
      {u"TServiceAbsenceEleve", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceAbsenceInternat", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceAbsenceRepas", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceAbsenceRessource", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceControleDemiPension", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceCoordonnees", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceCorrespondance", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceDispense", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceEleve", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceEleveGEPDirect", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceMotifAbsenceEleve", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceMotifRetard", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
      {u"TServiceRegimeSortie", [](TBaseXiSco*, TReferencesRequisesEssai&, void*, int) {}},
  };
  return LCas;
}

TS_HARNAIS_SERVICES_DECLARES("school/life/");

}  // namespace harnais_services_declares
}  // namespace tessaron
