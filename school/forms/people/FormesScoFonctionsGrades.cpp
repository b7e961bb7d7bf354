// The stored forms of the teachers' functions, grades, teachers out of a
// restricted team, inspectors and disciplinary poles, with their initial
// records: the predefined functions and grades, the empty and example
// poles.
#include "school/forms/people/FormesScoFonctionsGrades.h"

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Grade.h"
#include "school/interfaces/people/ServiceSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"

namespace tessaron {

// --- Service accessors.

IPtr<IServiceFonctionProf> GetServiceFonctionProf(const TBaseXi* b) {
  // The result may be empty, so the creators below test it before each use.
  return formes_eg::ServiceOuRien<IServiceFonctionProf>(b);
}
IPtr<IServiceGrade> GetServiceGrade(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServiceGrade>(b);
}
IPtr<IServicePoleDisciplinaire> GetServicePoleDisciplinaire(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServicePoleDisciplinaire>(b);
}

// ============================= Simple references ============================

void TNetFonctionProf::DeclarerReferences(std::vector<TReferenceStockee>&) {}
// Functions and grades hold nothing but an identifier, an origin and a label, so they have no
// reference to declare.
void TNetGrade::DeclarerReferences(std::vector<TReferenceStockee>&) {}

// The coordinator is the pole's only reference. Obligatoire is left at its default here, unlike
// the references of the teachers out of a restricted team.
void TNetPoleDisciplinaire::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentCoordinateur",
               .ChampNumero = u"NumeroCoordinateur",
               .Cible = &TXiProfesseur::ClasseStatique()});
}

namespace formes_eg {

// Shared by the current form and the one before 24, whose records have the same two reference
// fields. Both are mandatory: the record exists only to link a teacher to a class.
void ReferencesHorsEquipe(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentProfesseur",
               .ChampNumero = u"NumeroProfesseur",
               .Cible = &TXiProfesseur::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .Cible = &TXiClasse::ClasseStatique(),
               .Obligatoire = true});
}

// Declares the references of both inspector forms; AAvecImportENT tells whether the stored record
// has the one field that sets them apart.
void ReferencesInspecteur(std::vector<TReferenceStockee>& r, bool AAvecImportENT) {
  // Up to four of the references lead to this same table, through different fields.
  const TClasse* LAuth = &TXiAuthentifiant::ClasseStatique();
  r.push_back({.ChampIdent = u"IdentCivilite",
               .ChampNumero = u"NumeroCivilite",
               .Cible = &TXiCivilite::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentAuthentifiant",
               .ChampNumero = u"NumeroAuthentifiant",
               .Cible = LAuth,
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentAuthentifiantENT",
               .ChampNumero = u"NumeroAuthentifiantENT",
               .Cible = LAuth,
               .Obligatoire = true});
  // Not marked mandatory, unlike the two authentication references before it.
  r.push_back({.ChampIdent = u"IdentAuthentifiantCAS",
               .ChampNumero = u"NumeroAuthentifiantCAS",
               .Cible = LAuth});
  // The record before 23 has no IdentAuthentifiantImportENT, so declaring it there would name a
  // field that does not exist.
  if (AAvecImportENT)
    r.push_back({.ChampIdent = u"IdentAuthentifiantImportENT",
                 .ChampNumero = u"NumeroAuthentifiantImportENT",
                 .Cible = LAuth});
  r.push_back({.ChampIdent = u"IdentCoordonnees",
               .ChampNumero = u"NumeroCoordonnees",
               .Cible = &TXiCoordonnees::ClasseStatique()});
}

}  // namespace formes_eg

void TNetHorsEquipePedagogiqueRestreinte::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesHorsEquipe(r);
}
void TNetHorsEquipePedagogiqueRestreinteAvant2400::DeclarerReferences(
    std::vector<TReferenceStockee>& r) {
  formes_eg::ReferencesHorsEquipe(r);
}
void TNetHorsEquipePedagogiqueRestreinteAvant2400::ApresConversionDepuisNet(
    const TypeNetHorsEquipePedagogiqueRestreinteAvant2400&, TypeHorsEquipePedagogiqueRestreinte& m,
    IPtr<IErreur>&, int32_t) {
  // The older record does not hold this field, so a teacher read from such a file is set
  // explicitly as not being a replacement.
  m.EstRemplacant = false;
}

void TNetInspecteurPedagogique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The current record has the import field, hence true.
  formes_eg::ReferencesInspecteur(r, true);
}
void TNetInspecteurPedagogiqueAvant23::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Passing true here would declare a reference on a field that this older record lacks.
  formes_eg::ReferencesInspecteur(r, false);
}
void TNetInspecteurPedagogiqueAvant23::ApresConversionDepuisNet(
    const TypeNetInspecteurPedagogiqueAvant23&, TypeInspecteurPedagogique& m, IPtr<IErreur>&,
    int32_t) {
  // The older record has no such reference; 0 is the number used for none.
  m.NumeroAuthentifiantImportENT = 0;
}

// =========================== Initial-record creators =========================

namespace formes_eg {

// The order is part of the data: the origin is the position plus one, so ENSEIGNT goes with origin
// 1 and ASSIST ETR with origin 6. Inserting or moving an entry would give another label to an
// origin already stored in files; a new one belongs at the end, with the matching enumerator.
constexpr TChaineRessource KLibellesFonctionsProf[] = {
    {"RS_FonctionProfEnseignement", u"ENSEIGNT"},  {"RS_FonctionProfDirection", u"DIRECTION"},
    {"RS_FonctionProfSurveillant", u"SURVEILL."},  {"RS_FonctionProfEducation", u"EDUCATION"},
    {"RS_FonctionProfDocumentation", u"DOCUMENT"}, {"RS_FonctionProfAssistEtr", u"ASSIST ETR"},
};
// As with the civilities, these labels serve both to look for a grade and to name a new one.
TS_RESOURCESTRING(RS_GradePEGC, u"PEGC");
TS_RESOURCESTRING(RS_GradeAGREGE, u"AGREGE");
TS_RESOURCESTRING(RS_GradeAE, u"AE");

// Unlike the civilities and the grades, a function is never matched by its label: a user's
// function with the same text is left alone and a predefined one is created beside it.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // By origin only; created when missing; each one found is protected.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiFonctionProf* t = FBaseXiSco->XiFonctionProf();
    if (!t) return;
    // Starts at 1 because k is the origin itself; the label is then read at k - 1.
    for (int k = 1; k <= static_cast<int>(std::size(KLibellesFonctionsProf)); ++k) {
      const auto o = static_cast<TypeOrigineCreationFonctionProf>(k);
      // Gives 0 when no record has this origin, which is what the creation test below relies on.
      uint32_t n =
          PremierArticle(t, [o](const TypeFonctionProf& r) { return r.OrigineCreation == o; });
      // The call is wrapped so that a failed creation is handled for this origin, named by k, and
      // the loop can go on to the next one.
      if (n == 0 && !ARechercheSeule)
        AppelSansEchec(t, k, [&] {
          // The service writes the new number straight into n, captured by reference. Without a
          // service n stays 0 and nothing is protected.
          if (auto s = GetServiceFonctionProf(FBaseXiSco))
            s->Creer(o, Charger(KLibellesFonctionsProf[k - 1]), n);
        });
      // A number is protected only if it is set and its record is really in the table.
      if (n != 0 && t->ArticleExiste(n)) t->AjouterNumeroProtege(n);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

// Leaves the search and the taking over of an existing grade to a shared helper, and supplies only
// the origin, the label and the way to create one.
class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Trouver(OCG_Pre_PEGC, Charger(RS_GradePEGC), ARechercheSeule);
    Trouver(OCG_Pre_AGREGE, Charger(RS_GradeAGREGE), ARechercheSeule);
    Trouver(OCG_Pre_AE, Charger(RS_GradeAE), ARechercheSeule);
  }

 private:
  // One predefined grade: search, creation if allowed, then the report to the base class.
  void Trouver(TypeOrigineCreationGrade o, const UString& ALibelle, bool ARecherche) {
    const uint32_t n = TrouverOuReprendreParLibelle(FBaseXiSco->XiGrade(), o, ALibelle, ARecherche,
                                                    [&](uint32_t& ANumero) {
                                                      // Called with the label alone, since the service is
                                                      // not told the origin; the origin is given to the
                                                      // helper. With no service ANumero is left as it was.
                                                      if (auto s = GetServiceGrade(FBaseXiSco))
                                                        s->Creer(ALibelle, ANumero);
                                                    });
    ApresRechercheArticleInitial(ARecherche, n);
  }
};

// Works at two moments: the empty pole is looked for on each preparation, whereas the example
// poles are added only to a table reported as empty. Both go through TrouverOuCreer.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The empty pole, which the table keeps.
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiPoleDisciplinaire* t = FBaseXiSco->XiPoleDisciplinaire();
    if (!t) return;
    // The table is given the result even when it is 0, so a number from an earlier run does not
    // remain when the pole cannot be found.
    t->SetNumeroPoleVide(TrouverOuCreer(t, OCPD_Vide, UString(), ARechercheSeule));
  }
  // The example poles, only in a table that held no pole.
  void CompleterTableVide(int32_t ANombreArticles) override {
    TXiPoleDisciplinaire* t = FBaseXiSco->XiPoleDisciplinaire();
    // The count is the one passed by the caller and not read from the table here. Any value other
    // than 0 means that the users' own poles are left without examples.
    if (!t || ANombreArticles != 0) return;
    // The last argument is false, so creation is allowed for each example.
    for (const TPoleDisciplinairePredefini& p : KPolesDisciplinairesPredefinis)
      TrouverOuCreer(t, p.Origine, Charger(*p.Libelle), false);
  }

 private:
  // By origin (unchanged); else a user pole of that label, else a new one,
  // which takes the origin when creation is allowed.
  uint32_t TrouverOuCreer(TXiPoleDisciplinaire* t, TypeOrigineCreationPoleDisciplinaire o,
                          const UString& ALibelle, bool ARechercheSeule) {
    // A pole that already has the origin is used as it stands, even if its label has been changed
    // since.
    uint32_t n = t->GetNumeroStd(o);
    if (n == 0) {
      n = PremierArticle(t, [&](const TypePoleDisciplinaire& r) {
        // Only a user's pole can be taken over. One with the same label but another predefined
        // origin is skipped, otherwise it would lose that origin.
        return r.OrigineCreation == OCPD_Utilisateur && r.Libelle == ALibelle;
      });
      // In a search alone, a user's pole with the right label is still returned, but its origin is
      // not touched.
      if (!ARechercheSeule)
        AppelSansEchec(t, o, [&] {
          // Creation is needed only when no user's pole matched; in both cases the steps below
          // then write the origin.
          if (n == 0)
            if (auto s = GetServicePoleDisciplinaire(FBaseXiSco)) s->Creer(ALibelle, n);
          TypePoleDisciplinaire r;
          // This return leaves only the lambda; the checks after the call still run.
          if (n == 0 || !t->Lire(n, r)) return;
          // The record has just been read back, so its label and coordinator are written again
          // unchanged and only the origin differs.
          r.OrigineCreation = o;
          t->Modifier(n, r);
        });
    }
    // A number without a record behind it becomes 0, so callers receive either an existing pole or
    // none.
    if (!t->ArticleExiste(n)) n = 0;
    ApresRechercheArticleInitial(ARechercheSeule, n);
    return n;
  }
};

}  // namespace formes_eg

// =============================== Declarations ==============================

const TDeclarationTableStockee& DeclarationFonctionProf() {
  static const TDeclarationTableStockee d = [] {
    // Functions and grades have the same layout and share this helper for the common part; only
    // the creator is added afterwards.
    TDeclarationTableStockee r = formes_eg::DeclarationOrigineLibelle(
        u"FONCTIONPROF", TXiFonctionProf::ClasseStatique(), &ConstruireForme<TNetFonctionProf>);
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxFonctionProf>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationGrade() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = formes_eg::DeclarationOrigineLibelle(
        u"GRADE", TXiGrade::ClasseStatique(), &ConstruireForme<TNetGrade>);
    r.Createur = &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxGrade>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationHorsEquipePedagogiqueRestreinte() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    // Filled field by field, with no creator: this table has no initial records.
    r.Nom = u"HORSEQUIPEPEDAGOGIQUERESTREINTE";
    r.ClasseTable = &TXiHorsEquipePedagogiqueRestreinte::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetHorsEquipePedagogiqueRestreinte>;
    // The older form goes with version 24, where EstRemplacant enters the record. A later change
    // of the record needs its own older form added here.
    r.FormesAnciennes = {
        {TypeVersion{24}, &ConstruireForme<TNetHorsEquipePedagogiqueRestreinteAvant2400>}};
    const TypeVersion v{22, 0, 0, 0};
    // The same version in all four places, so the table starts at 22 throughout.
    r.Depuis = {v, v, v, v};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationInspecteurPedagogique() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"INSPECTEURPEDAGOGIQUE";
    r.ClasseTable = &TXiInspecteurPedagogique::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetInspecteurPedagogique>;
    // The older form goes with version 23, where the import reference enters the record.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetInspecteurPedagogiqueAvant23>}};
    r.Depuis = formes_eg::Depuis(TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0});
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPoleDisciplinaire() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"POLEDISCIPLINAIRE";
    r.ClasseTable = &TXiPoleDisciplinaire::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetPoleDisciplinaire>;
    r.Depuis = formes_eg::Depuis(TypeVersion(), TypeVersion{20, 0, 0, 0});
    // The creator is held as a function address, so no object is built until one is asked for.
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxPoleDisciplinaire>;
    return r;
  }();
  return d;
}

// Appends the addresses of the five static declarations, which outlive the list's use. A new table
// of this unit must be named here or it will not reach the list.
void AjouterDeclarationsFonctionsGrades(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationFonctionProf(), &DeclarationGrade(),
        &DeclarationHorsEquipePedagogiqueRestreinte(), &DeclarationInspecteurPedagogique(),
        &DeclarationPoleDisciplinaire()})
    AListe.push_back(d);
}

}  // namespace tessaron
