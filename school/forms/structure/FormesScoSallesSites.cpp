// The stored forms of the room groups, rooms, sites, sequence times and
// staging services.
#include "school/forms/structure/FormesScoSallesSites.h"

#include <cstdint>
#include <cstring>

#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoRelationsElevesSallesOutils.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {

namespace {

// Describes how five tables are stored and how their records cross between the stored layout and
// memory. Each table has a form class that names which stored identifiers refer to which tables,
// plus hooks for the fields that the generic conversion does not settle alone. A declaration
// function per table ties the form, the stored name, the versions and sometimes an older form or
// an initial-record creator into one static object. The last function hands pointers to these
// objects to the caller's list, and their order there matters, because rooms refer to sites and
// room groups refer to rooms.
const TypeVersion KVersion12RES{12, 0, 0, 0};

// --- SALLE.

void ReferenceSiteRES(std::vector<TReferenceStockee>& r) {
  // Shared by the current and the older room form, so that both layouts resolve IdentSite against
  // the same table. A change here touches both.
  r.push_back(ReferenceRES(u"IdentSite", u"NumeroSite", TXiSite::ClasseStatique()));
}

}  // namespace

void TNetSalle::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceSiteRES(r);
}

void TNetSalle::ApresConversionDepuisNet(const TypeNetSalle& AStocke, TypeSalle& AMemoire,
                                         IPtr<IErreur>&, int32_t) {
  // Copies the four bytes as they stand, with no numeric conversion, whatever type the memory
  // field is declared with. ApresConversionVersNet does the mirror copy, so a value keeps its bit
  // pattern through a read and a write.
  std::memcpy(&AMemoire.NombreDOccurences, &AStocke.NombreDOccurences, sizeof(uint32_t));
}

void TNetSalle::ApresConversionVersNet(const TypeSalle& AMemoire, TypeNetSalle& AStocke,
                                       IPtr<IErreur>&, uint32_t, int32_t) {
  std::memcpy(&AStocke.NombreDOccurences, &AMemoire.NombreDOccurences, sizeof(uint32_t));
}

void TNetSalleKIVAvant2200::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceSiteRES(r);
}

void TNetSalleKIVAvant2200::ConvertirDepuisNet(const TypeNetSalleKIVAvant2200& AStocke,
                                               TypeSalle& AMemoire, IPtr<IErreur>& AErreur,
                                               int32_t AMode) {
  // Mode 2 leaves the memory record wholly untouched, the occurrence count included.
  if (AMode == 2) return;
  // A copy, not a reference: the generic conversion below works on AMemoire and the stored record
  // has an EmailResponsable of its own. With "x" in memory and "y" stored, the record still holds
  // "x" after the restoring line. Saving must therefore come before the conversion and restoring
  // after it.
  const UString LEmail = AMemoire.EmailResponsable;
  TFormeStockeeGenerique::ConvertirDepuisNet(AStocke, AMemoire, AErreur, AMode);
  AMemoire.EmailResponsable = LEmail;
  std::memcpy(&AMemoire.NombreDOccurences, &AStocke.NombreDOccurences, sizeof(uint32_t));
}

// --- SERVICEGEP.

void TNetServiceGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // IdentGroupe is left out of this list on purpose of its double meaning: its target table
  // depends on TypeGroupe, while an entry here names one fixed class. The two conversion hooks
  // below translate it instead. Professor and discipline pass false, unlike the other three
  // references, which take the default.
  r.push_back(ReferenceRES(u"IdentModalite", u"NumeroModalite", TXiModaliteGEP::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentMatiere", u"NumeroMatiere", TXiMatiereGEP::ClasseStatique()));
  r.push_back(ReferenceRES(u"IdentProfesseur", u"NumeroProfesseur",
                           TXiProfesseurGEP::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentDiscipline", u"NumeroDiscipline",
                           TXiDisciplineGEP::ClasseStatique(), false));
  r.push_back(ReferenceRES(u"IdentEtablissement", u"NumeroEtablissement",
                           TXiEtablissementBase::ClasseStatique()));
}

void TNetServiceGEP::ApresConversionDepuisNet(const TypeNetServiceGEP& AStocke,
                                              TypeServiceGEP& AMemoire, IPtr<IErreur>& AErreur,
                                              int32_t) {
  TBaseXiSco* b = BaseXiSco();
  // Must be set before the table is chosen, since the choice asks AMemoire.EstGroupeGEP() and not
  // the stored flag. A stored TypeGroupe of true with IdentGroupe 7 is looked up as 7 among the
  // groups; with false, the same 7 is looked up among the divisions.
  AMemoire.GenreGroupe = AStocke.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
  // The cast gives both branches the common table pointer type. Without a base the table is null,
  // and the translation is still called with it.
  TXiClientServeur_* t = !b ? nullptr
                         : AMemoire.EstGroupeGEP()
                             ? static_cast<TXiClientServeur_*>(b->XiGroupeGEP())
                             : b->XiDivisionGEP();
  AMemoire.NumeroGroupe = TraduireIdentEnNumero(t, AStocke.IdentGroupe, true, GetTable(), AErreur);
}

void TNetServiceGEP::ApresConversionVersNet(const TypeServiceGEP& AMemoire,
                                            TypeNetServiceGEP& AStocke, IPtr<IErreur>& AErreur,
                                            uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  // Writes the flag from the same test that picks the table below, so the stored flag and
  // identifier agree when the record is read back.
  AStocke.TypeGroupe = AMemoire.EstGroupeGEP();
  TXiClientServeur_* t = !b ? nullptr
                         : AMemoire.EstGroupeGEP()
                             ? static_cast<TXiClientServeur_*>(b->XiGroupeGEP())
                             : b->XiDivisionGEP();
  AStocke.IdentGroupe = TraduireNumeroEnIdent(t, AMemoire.NumeroGroupe, true, GetTable(), AErreur);
}

// --- Plain forms.

namespace {

class TNetRelationSalles : public TNetXiScoType<TypeRelationSalles, TypeNetRelationSalles> {
 public:
  TS_CLASSE(TNetRelationSalles, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Both identifiers point into the room table: a group in this relation is itself a room
    // record. With IdentGroupe 5 and IdentSalle 9, 5 and 9 are both looked up among the rooms.
    r.push_back(ReferenceRES(u"IdentGroupe", u"NumeroGroupe", TXiSalle::ClasseStatique()));
    r.push_back(ReferenceRES(u"IdentSalle", u"NumeroSalle", TXiSalle::ClasseStatique()));
  }
};

class TNetSequenceHoraire : public TNetXiScoType<TypeSequenceHoraire, TypeNetSequenceHoraire> {
 public:
  TS_CLASSE(TNetSequenceHoraire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetSite : public TNetXiScoType<TypeSite, TypeNetSite> {
 public:
  TS_CLASSE(TNetSite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// Used by the room group, room and site declarations, so an edit changes all three. The second and
// fourth entries are default versions.
const TDepuisRES KDepuis20Malvero12RES{KVersion20RES, TypeVersion(), KVersion12RES, TypeVersion()};

}  // namespace

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationSalles() {
  // Built on the first call and kept until the program ends, which lets
  // AjouterDeclarationsSallesSites store its address. The other declarations follow the same
  // pattern.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONSALLES", &TXiRelationSalles::ClasseStatique(),
                    &ConstruireForme<TNetRelationSalles>, KDepuis20Malvero12RES);
  return d;
}

const TDeclarationTableStockee& DeclarationServiceGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SERVICEGEP", &TXiServiceGEP::ClasseStatique(),
                    &ConstruireForme<TNetServiceGEP>, KDepuis20Malvero20RES);
  return d;
}

const TDeclarationTableStockee& DeclarationSalle() {
  // The lambda fills in the extra fields before the result becomes the const static, since nothing
  // can be set on it afterwards.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"SALLE", &TXiSalle::ClasseStatique(),
                                               &ConstruireForme<TNetSalle>, KDepuis20Malvero12RES);
    // The older record has IdentSalleGEP between IdentSite and Infos, so its fields do not line up
    // with TypeNetSalle and it needs its own form.
    r.FormesAnciennes = {{KVersion22RES, &ConstruireForme<TNetSalleKIVAvant2200>}};
    r.Createur = [](TBaseXi* b) { return CreerGestionnaireArticlesInitiauxSalle(b); };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSequenceHoraire() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SEQUENCEHORAIRE", &TXiSequenceHoraire::ClasseStatique(),
                      &ConstruireForme<TNetSequenceHoraire>,
                      {KVersion24RES, KVersion24RES, KVersion24RES, KVersion24RES});
    r.Createur = [](TBaseXi* b) { return CreerGestionnaireArticlesInitiauxSequenceHoraire(b); };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSite() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"SITE", &TXiSite::ClasseStatique(),
                                               &ConstruireForme<TNetSite>, KDepuis20Malvero12RES);
    r.Createur = [](TBaseXi* b) { return CreerGestionnaireArticlesInitiauxSite(b); };
    return r;
  }();
  return d;
}

// Sites before rooms, rooms before their groups.
void AjouterDeclarationsSallesSites(TListeDeclarationsTables& AListe) {
  // The list receives addresses of the function statics, not copies, so it owns nothing. Each call
  // appends all five again, without looking for entries already there.
  for (const TDeclarationTableStockee* d :
       {&DeclarationSite(), &DeclarationSalle(), &DeclarationRelationSalles(),
        &DeclarationSequenceHoraire(), &DeclarationServiceGEP()})
    AListe.push_back(d);
}

}  // namespace tessaron
