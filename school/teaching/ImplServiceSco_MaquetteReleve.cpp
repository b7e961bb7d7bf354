// The grade-sheet layouts' service (IServiceMaquetteReleve). A new layout
// is the table's default layout with its name. Each setting has its setter,
// one field written (a field of the layout's groups found by its name); the
// name, the rank and the three competence columns are refused on the
// standard layout, the other settings change it too. The addressee's
// display clears the options it hides; choosing a letter head shows it; the
// foot blocks' frame and colour are set per block. A deletion first gives
// the classes that used the layout the standard one, in the deletion's
// level.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"

namespace tessaron {

namespace service_maquette_releve {

constexpr auto& Maquettes = TableSco<&TBaseXiSco::XiMaquetteReleve>;
constexpr auto& Entetes = TableSco<&TBaseXiSco::XiEntete>;

// The plain setters: the field their name gives, and whether the standard
// layout refuses them.
struct TReglageMaquette {
  const char16_t* Methode;
  bool RefuseSurLeStandard;
};
constexpr TReglageMaquette KReglages[] = {
    {u"ModifierLibelle", true},
    {u"ModifierTitreReleve", false},
    {u"ModifierTitreDevoirBareme", false},
    {u"ModifierAfficherEnteteEtablissement", false},
    {u"ModifierNomEntete", false},
    {u"ModifierDestinataireNomPlusPrenom", false},
    {u"ModifierDestinataireFormatEnveloppe", false},
    {u"ModifierAfficherCadreAdresse", false},
    {u"ModifierAfficherConseilDeClasse", false},
    {u"ModifierAfficherMEF", false},
    {u"ModifierAfficher2ndPrenom", false},
    {u"ModifierAfficherEffectif", false},
    {u"ModifierAfficherSanction", false},
    {u"ModifierAfficherPunition", false},
    {u"ModifierAfficherRetard", false},
    {u"ModifierAfficherAbsenceInjustifiees", false},
    {u"ModifierAfficherHCoursManquees", false},
    {u"ModifierAfficherAbsence", false},
    {u"ModifierAfficherNaissance", false},
    {u"ModifierAfficherPhotoEleve", false},
    {u"ModifierAfficherNoNational", false},
    {u"ModifierAfficherRegime", false},
    {u"ModifierAfficherRedoublant", false},
    {u"ModifierAfficherEtabPrecedent", false},
    {u"ModifierAfficherVilleEtabPrecedent", false},
    {u"ModifierAfficherProfPrincipal", false},
    {u"ModifierAfficherCommentaire", false},
    {u"ModifierAfficherCoefficients", false},
    {u"ModifierAfficherMoyenneDevoirs", false},
    {u"ModifierAfficheMoyennesAnneeEtPeriode", false},
    {u"ModifierAfficheMoyennesInfEtSup", false},
    {u"ModifierAfficherAppreciations", false},
    {u"ModifierAfficherAppreciationParSousService", false},
    {u"ModifierAfficherAppreciationPiedDeReleve", false},
    {u"ModifierAppliquerOrdreMatiereBulletin", false},
    {u"ModifierOrientationPortrait", false},
    {u"ModifierAfficherSignature", false},
    {u"ModifierAfficherNomSignataire", false},
    {u"ModifierAfficherCoSignature", false},
    {u"ModifierAfficherNomCoSignataire", false},
    {u"ModifierAfficherDate", false},
    {u"ModifierAfficherDateDevoir", false},
    {u"ModifierAfficherMoyenneGenerale", false},
    {u"ModifierAfficherMoyenneClasse", false},
    {u"ModifierAfficherClassement", true},
    {u"ModifierAfficherMention", false},
    {u"ModifierTexteMention", false},
    {u"ModifierAjoutMentionNoDePage", false},
    {u"ModifierNomSignataire", false},
    {u"ModifierNomCoSignataire", false},
    {u"ModifierAfficherCompetences", true},
    {u"ModifierAfficherItemsValides", true},
    {u"ModifierAfficherEvaluations", true},
};

TypeMaquetteReleve& Maquette(TAppelDeclare& AAppel) {
  return *static_cast<TypeMaquetteReleve*>(AAppel.Enregistrement);
}

// The options an addressee display hides are cleared with it.
void AccorderDestinataire(TAppelDeclare& AAppel) {
  TypeMaquetteReleve& m = Maquette(AAppel);
  if (m.AfficherDestinataire != AD_AfficherAdresse)
    m.Destinataire.DestinataireFormatEnveloppe = false;
  if (m.AfficherDestinataire == AD_NePasAfficher) m.Destinataire.DestinataireNomPlusPrenom = false;
}

void AfficherLEntete(TAppelDeclare& AAppel) {
  Maquette(AAppel).Entete.AfficherEnteteEtablissement = true;
}

// One foot block's setting, read, set and written.
template <class F>
void ModifierBloc(TAppelDeclare& AAppel, F AModifier) {
  TXiMaquetteReleve* t = AAppel.Base->XiMaquetteReleve();
  TCustomXi::VerifierArticleExiste(t, AAppel.Numero, false);
  const auto LBloc =
      *static_cast<const TypeBlocsPiedDeReleve*>(AAppel.Parametre(u"ABlocsPiedDeReleve"));
  TypeMaquetteReleve m = t->Article(AAppel.Numero);
  AModifier(m.EsthetiqueReleve.at(LBloc));
  t->Modifier(AAppel.Numero, m);
}

void ModifierCadre(TAppelDeclare& AAppel) {
  const bool LCadre = *static_cast<const bool*>(AAppel.Parametre(u"AAvecCadre"));
  ModifierBloc(AAppel, [&](TypeEsthetiqueReleve& e) { e.AvecCadre = LCadre; });
}

void ModifierCouleur(TAppelDeclare& AAppel) {
  const int32_t LCouleur = *static_cast<const int32_t*>(AAppel.Parametre(u"ACouleur"));
  ModifierBloc(AAppel,
               [&](TypeEsthetiqueReleve& e) { e.CouleurFond = static_cast<TColor>(LCouleur); });
}

// The classes that used the layout take the standard one.
void DonnerLaMaquetteStandard(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LClasses =
      B->XiClasse()->ListerClassesDeMaquetteReleve(AAppel.Numero);
  if (LClasses.empty()) return;
  IPtr<IServiceClasse> s = ServiceRequis<IServiceClasse>(B);
  const uint32_t LStandard = B->XiMaquetteReleve()->NumeroReleveStandard();
  for (uint32_t c : LClasses) s->ModifierMaquetteReleve(c, LStandard);
}

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  std::vector<TOperationDeclaree> r{{.Methode = u"Creer", .Genre = Creation}};
  for (const TReglageMaquette& g : KReglages)
    r.push_back(
        {.Methode = g.Methode, .Genre = Modification, .ControlerParDefaut = g.RefuseSurLeStandard});
  r.push_back({.Methode = u"ModifierAfficherDestinataire",
               .Genre = Modification,
               .ControlerParDefaut = false,
               .Avant = &AccorderDestinataire});
  r.push_back({.Methode = u"ModifierNumeroEntete",
               .Genre = Modification,
               .ControlerParDefaut = false,
               .Avant = &AfficherLEntete});
  r.push_back({.Methode = u"ModifierAvecCadreEsthetiqueReleve",
               .Genre = Modification,
               .Remplacer = &ModifierCadre});
  r.push_back({.Methode = u"ModifierCouleurFondEsthetiqueReleve",
               .Genre = Modification,
               .Remplacer = &ModifierCouleur});
  r.push_back({.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DonnerLaMaquetteStandard});
  r.push_back({.Methode = u"SupprimerTableau",
               .Genre = Suppression,
               .Tableau = true,
               .Avant = &DonnerLaMaquetteStandard});
  return r;
}

}  // namespace service_maquette_releve

const TDeclarationService& DeclarationServiceMaquetteReleve() {
  using namespace service_maquette_releve;
  static const TDeclarationService d{
      .Nom = u"TServiceMaquetteReleve",
      .Interface = IServiceMaquetteReleve::IID,
      .Table = &Maquettes,
      .Operations = Operations(),
      .Liens = {{.Methode = u"ModifierNumeroEntete",
                 .Parametre = u"ANumeroEntete",
                 .Table = &Entetes,
                 .Controle = TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMaquetteReleve);

}  // namespace tessaron
