// The stored forms of the travel times between sites, towns, zones,
// departments and countries, with the initial zones.
#include "school/forms/structure/FormesScoVillesZones.h"

#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiSco.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoAbsencesAuthentificationOutils.h"
#include "school/forms/structure/FormesScoMotifsPersonnelsOutils.h"
#include "school/forms/structure/FormesScoTrajetSiteZoneOutils.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/TableSco_Zone.h"

namespace tessaron {

namespace {

// --- DEPARTEMENT.

struct TypeNetDepartement {
  // Key of the stored record; the memory side refers to articles by number and the stored side by
  // Ident.
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetDepartement, (Ident, Code, Libelle))

class TNetDepartement : public TNetXiScoType<TypeDepartement, TypeNetDepartement> {
 public:
  TS_CLASSE(TNetDepartement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

// These six labels do two jobs in the initial zones: they name a zone that has to be created, and
// they are compared with the labels of users' zones. Changing a text therefore also changes which
// existing zone is taken over.
TS_RESOURCESTRING(RS_ZonePRAcademie, u"PR Académie");
TS_RESOURCESTRING(RS_ZoneEtranger, u"Étranger");
TS_RESOURCESTRING(RS_ZonePUSecteur, u"PU Secteur");
TS_RESOURCESTRING(RS_ZonePUHorsSecteur, u"PU Hors Secteur");
TS_RESOURCESTRING(RS_ZonePUAcademie, u"PU Académie");
TS_RESOURCESTRING(RS_ZonePUHorsAcademie, u"PU Hors Académie");

namespace trajet_site_zone {

// --- TRAJETSITE, VILLE.

class TNetTrajetSite : public TNetXiScoType<TypeTrajetSite, TypeNetTrajetSite> {
 public:
  TS_CLASSE(TNetTrajetSite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Both ends of a journey refer to the same table of sites and both are required, hence two
    // references that differ only in their field names.
    r.push_back(Ref(u"IdentSiteA", u"NumeroSiteA", TXiSite::ClasseStatique(), true));
    r.push_back(Ref(u"IdentSiteB", u"NumeroSiteB", TXiSite::ClasseStatique(), true));
  }
};

class TNetVille : public TNetXiScoType<TypeVille, TypeNetVille> {
 public:
  TS_CLASSE(TNetVille, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // AObligatoire keeps its default of false here, so a town may be stored without a department.
    r.push_back(Ref(u"IdentDepartement", u"NumeroDepartement", TXiDepartement::ClasseStatique()));
  }
};

// --- ZONE.

class TNetZone : public TNetXiScoType<TypeZone, TypeNetZone> {
 public:
  TS_CLASSE(TNetZone, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Initial articles.

// The six zones: by origin, then a user's zone of that label, which takes
// the origin; created through the zone service in mode 0, then given it.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Works through the six zones one after the other, and a failure on one does not stop the next.
  // For a zone it searches, creates if allowed, gives the origin where it is lacking, then reports
  // the number to the inherited ApresRechercheArticleInitial.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiZone* t = FBaseXiSco->XiZone();
    if (!t) return;
    // Holds pointers to the resource strings and not their text: the text is loaded inside the
    // loop, at the time of the pass.
    const struct {
      const TChaineRessource* Libelle;
      TypeOrigineCreationZone Origine;
    } LArticles[] = {
        {&RS_ZonePRAcademie, OCZ_Pre_PRAcademie}, {&RS_ZoneEtranger, OCZ_Pre_Etranger},
        {&RS_ZonePUSecteur, OCZ_Pre_PUSecteur},   {&RS_ZonePUHorsSecteur, OCZ_Pre_PUHorsSecteur},
        {&RS_ZonePUAcademie, OCZ_Pre_PUAcademie}, {&RS_ZonePUHorsAcademie, OCZ_Pre_PUHorsAcademie}};
    for (const auto& a : LArticles) {
      const UString LLibelle = Charger(*a.Libelle);
      bool LParOrigine = false;
      // n is 0 when no zone fits. LParOrigine tells the two kinds of match apart, because a zone
      // found by its origin needs no further change.
      uint32_t n = Chercher(t, a.Origine, LLibelle, LParOrigine);
      if (n == 0 && !ARechercheSeule) {
        try {
          // The service is given the label alone, so the new zone does not have its predefined
          // origin yet; DonnerOrigine adds it below.
          ServiceRequis<IServiceZone>(FBaseXiSco)->Creer(LLibelle, n);
        } catch (...) {
          // n was handed to the service and may have been set before the exception. Putting it
          // back to 0 keeps DonnerOrigine from touching a zone whose creation failed.
          n = 0;
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
        }
      }
      // Reached with a zone just created or a user's zone matched by label. Example: a user's zone
      // labelled "Étranger" keeps its number and becomes OCZ_Pre_Etranger, and no second one is
      // created.
      if (n != 0 && !LParOrigine) DonnerOrigine(t, n, a.Origine);
      // Called for all six zones, with n at 0 when the zone was neither found nor created.
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }

 private:
  // The zone of that origin, else the first user's zone of that label.
  static uint32_t Chercher(TXiZone* t, TypeOrigineCreationZone AOrigine, const UString& ALibelle,
                           bool& AParOrigine) {
    // Remembers the first label match while the scan goes on, because a zone with the right origin
    // may come at a later rank and must win.
    uint32_t LParLibelle = 0;
    TypeZone r;
    AParOrigine = false;
    // Ranks run from 1 to NbArticles() inclusive, so an empty table skips the loop and gives 0.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (!t->Lire(n, r)) continue;
      if (r.OrigineCreation == AOrigine) {
        AParOrigine = true;
        return n;
      }
      // The label must be exactly equal and the zone must still be a user's: one that already has
      // another predefined origin is not taken. Example: a user's "Étranger" at rank 1 and an
      // OCZ_Pre_Etranger zone at rank 4 give the zone of rank 4.
      if (LParLibelle == 0 && r.OrigineCreation == OCZ_Utilisateur && r.Libelle == ALibelle)
        LParLibelle = n;
    }
    return LParLibelle;
  }
  // Reads the whole record again and changes its origin only, so the label and the other fields
  // are written back as they were. A refusal by the table is traced and goes no further, which
  // lets the caller pass to the next zone.
  static void DonnerOrigine(TXiZone* t, uint32_t ANumero, TypeOrigineCreationZone AOrigine) {
    try {
      TypeZone r;
      // A zone that cannot be read is left alone, without a trace.
      if (!t->Lire(ANumero, r)) return;
      r.OrigineCreation = AOrigine;
      t->Modifier(ANumero, r);
    } catch (...) {
      TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
    }
  }
};

}  // namespace trajet_site_zone

// Qualified names: a unity build may gather other forms' helpers here.
namespace tz = trajet_site_zone;

// --- The declarations.

const TDeclarationTableStockee& DeclarationDepartement() {
  // Built once, at the first call; AjouterDeclarationsVillesZones stores its address, so it must
  // stay a static and not become a returned value.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"DEPARTEMENT", &TXiDepartement::ClasseStatique(), &ConstruireForme<TNetDepartement>,
      {KV20, TypeVersion{16, 0, 0, 0}, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationPays() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"PAYS", &TXiPays::ClasseStatique(), &ConstruireForme<TNetPays>,
                    DepuisProduits(motifs_personnels::V20, TypeVersion(), TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationTrajetSite() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"TRAJETSITE", &TXiTrajetSite::ClasseStatique(), &ConstruireForme<tz::TNetTrajetSite>,
      {tz::V20, TypeVersion(), TypeVersion{12, 0, 0, 0}});
  return d;
}

const TDeclarationTableStockee& DeclarationVille() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"VILLE", &TXiVille::ClasseStatique(), &ConstruireForme<tz::TNetVille>,
                    {tz::V20, TypeVersion(), TypeVersion{12, 0, 0, 0}});
  return d;
}

const TDeclarationTableStockee& DeclarationZone() {
  // The lambda allows the declaration to be completed before it becomes const: DeclarerTable is
  // not given the creator, which has to be set on a local copy first.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"ZONE", &TXiZone::ClasseStatique(), &ConstruireForme<tz::TNetZone>,
                      {tz::V20, TypeVersion{16, 0, 0, 0}});
    // Ties the initial zones to the table: through this pointer a
    // TGestionnaireArticlesInitiauxZone is made for a given base. The other four tables set no
    // creator here.
    r.Createur = &tz::Creer<tz::TGestionnaireArticlesInitiauxZone>;
    return r;
  }();
  return d;
}

void AjouterDeclarationsVillesZones(TListeDeclarationsTables& AListe) {
  // Appends in the order of this list. The pointers lead to function statics, so AListe owns
  // nothing.
  for (const TDeclarationTableStockee* d :
       {&DeclarationDepartement(), &DeclarationPays(), &DeclarationTrajetSite(),
        &DeclarationVille(), &DeclarationZone()})
    AListe.push_back(d);
}

}  // namespace tessaron
