// The school base's parameter blocks, their order and their datum.
#include "school/base/ParametresBaseNebrix.h"

#include "database/NetBase.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"

namespace tessaron {

namespace {

struct TypeRenommageEtiquette {
  const char16_t* Ancienne;
  const char16_t* Nouvelle;
  uint8_t Seuil;  // [Seuil, 0, 0, 0]
};
constexpr TypeRenommageEtiquette KRenommagesEtiquettes[] = {
    {u"TPS", u"ANNEE", 12}, {u"LIBH", u"LIBL", 20}, {u"CFG", u"PCF", 20}, {u"IDN", u"PID", 20}};

template <auto AAcces>
TParametresBase* ParametresDeBlocNebrix(TBaseXiSco* ABaseXiSco) {
  return ABaseXiSco ? (ABaseXiSco->*AAcces)() : nullptr;
}

template <class TBloc>
TNetParametresBase* CreerBlocNebrix(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                                    TParametresBase* AParametres, UString ANom) {
  return CreerNonCompte<TBloc>(ABase, ABaseXiSco, AParametres, std::move(ANom));
}

}  // namespace

// A row of the table: tag, read from version 24 on only, set and block of name Nom.
#define TS_BLOC_NEBRIX(Etiquette, V24, Nom)                                \
  {                                                                        \
    Etiquette, V24, &ParametresDeBlocNebrix<&TBaseXiSco::Parametres##Nom>, \
        &CreerBlocNebrix<TNetParametres##Nom>                              \
  }

const TypeBlocParametresNebrix CBlocsParametresNebrix[CNombreBlocsParametresNebrix] = {
    TS_BLOC_NEBRIX(u"PROP", false, Propriete),
    TS_BLOC_NEBRIX(u"GRL", false, Grille),
    TS_BLOC_NEBRIX(u"ANNEE", false, Annee),
    TS_BLOC_NEBRIX(u"LIBL", false, Libelle),
    TS_BLOC_NEBRIX(u"PCF", false, Configuration),
    TS_BLOC_NEBRIX(u"MON", false, Monoposte),
    TS_BLOC_NEBRIX(u"PTA", false, TachesAuto),
    TS_BLOC_NEBRIX(u"PRMARCHV", true, Archivage),
    TS_BLOC_NEBRIX(u"PRMARCHVMONO", true, ArchivageMonoposte),
    TS_BLOC_NEBRIX(u"PRMSAUV", true, Sauvegarde),
    TS_BLOC_NEBRIX(u"PRMSAUVMONO", true, SauvegardeMonoposte),
    TS_BLOC_NEBRIX(u"PID", false, Identite),
    TS_BLOC_NEBRIX(u"CTCT", false, Contact),
    TS_BLOC_NEBRIX(u"IMP", false, Impression),
    TS_BLOC_NEBRIX(u"SIT", false, Site),
    TS_BLOC_NEBRIX(u"CALC", false, Calculateur),
    TS_BLOC_NEBRIX(u"PGEP", false, GEP),
    TS_BLOC_NEBRIX(u"PRV", false, Previsionnel),
    TS_BLOC_NEBRIX(u"RESS", false, Ressources),
    TS_BLOC_NEBRIX(u"STAT", false, Statistiques),
    TS_BLOC_NEBRIX(u"ABS", false, AbsenceEleve),
    TS_BLOC_NEBRIX(u"NOT", false, Notation),
    TS_BLOC_NEBRIX(u"BRE", false, Brevet),
    TS_BLOC_NEBRIX(u"EXP", false, ExportNotanet),
    TS_BLOC_NEBRIX(u"DEP", true, DEP),
    TS_BLOC_NEBRIX(u"RENCONTRE", true, Rencontres),
};
#undef TS_BLOC_NEBRIX

UString EtiquetteParametresRenommee(const UString& AEtiquette, TypeProduitCorvalis AProduit,
                                    const TypeVersion& AVersion) {
  if (AProduit != PCV_MALVERO) return AEtiquette;
  UString LEtiquette = AEtiquette;
  for (const auto& r : KRenommagesEtiquettes)
    if (LEtiquette == r.Ancienne && AVersion < TypeVersion{r.Seuil, 0, 0, 0})
      LEtiquette = r.Nouvelle;
  return LEtiquette;
}

// ---------------------------------------------------------------------------

TNetParametresBaseNebrix::TNetParametresBaseNebrix(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                                                   TParametresBase* AParametres, UString ANom)
    : TNetParametresBase(ABase, AParametres, std::move(ANom)), FBaseXiSco(ABaseXiSco) {}

void TNetParametresBaseNebrix::LireNom(IFormatter* AFormatter) {
  UString LNom;
  AFormatter->LireString(LNom);
  ComparerNom(EtiquetteParametresRenommee(LNom, ProduitLu(), VersionLue()));
}

TypeVersion TNetParametresBaseNebrix::VersionLue() const {
  return GetNetBase() ? GetNetBase()->GetVersion() : TypeVersion();
}

TypeProduitCorvalis TNetParametresBaseNebrix::ProduitLu() const {
  return GetNetBase() ? GetNetBase()->GetProduit() : PCV_NONASSIGNE;
}

// ---------------------------------------------------------------------------

TNetParametresBase* CreerBlocParametresNebrix(int32_t ARang, TNetBase* ABase,
                                              TBaseXiSco* ABaseXiSco) {
  if (ARang < 0 || ARang >= CNombreBlocsParametresNebrix) return nullptr;
  const TypeBlocParametresNebrix& b = CBlocsParametresNebrix[ARang];
  return b.Creer(ABase, ABaseXiSco, b.Parametres(ABaseXiSco), b.Etiquette);
}

TNetDonneeParametresBaseSco::TNetDonneeParametresBaseSco(TObjetInterfacable* AOwner,
                                                         TypeProduitCorvalis AProduit)
    : TNetDonneeParametresBase(AOwner, VersionStockage(AProduit)) {}

TypeVersion TNetDonneeParametresBaseSco::VersionStockage(TypeProduitCorvalis AProduit) {
  if (AProduit == PCV_KIV) return {16, 0, 0, 0};
  if (AProduit == PCV_MALVERO) return {11, 0, 0, 0};
  return {};
}

void TNetDonneeParametresBaseSco::CreerBlocs(TNetBase* ABase, TBaseXiSco* ABaseXiSco,
                                             const TFabriqueBlocParametresNebrix& AFabrique) {
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i) {
    TNetParametresBase* LBloc = AFabrique(i, ABase, ABaseXiSco);
    Ajouter(LBloc);
    FOrdre.push_back(LBloc);  // null: no block of that rank
  }
}

void TNetDonneeParametresBaseSco::SetBlocBase(TNetParametresBase* ABloc) {
  if (!ABloc) return;
  Ajouter(ABloc);
  FBlocBase = ABloc;
}

std::vector<TNetDonneeParametresBaseSco::TypeBlocDansOrdre>
TNetDonneeParametresBaseSco::BlocsDansOrdre() const {
  std::vector<TypeBlocDansOrdre> LBlocs;
  for (size_t i = 0; i < FOrdre.size(); ++i) {
    if (FOrdre[i]) LBlocs.push_back({FOrdre[i], CBlocsParametresNebrix[i].DepuisVersion24});
    if (static_cast<int32_t>(i) == CRangAvantBlocBase && FBlocBase)
      LBlocs.push_back({FBlocBase, false});
  }
  return LBlocs;
}

TNetDonneeParametresBaseSco* InstancierParametresBaseNebrix(
    TNetBase* ABase, TBaseXiSco* ABaseXiSco, const TFabriqueBlocParametresNebrix& AFabrique) {
  auto* LDonnee = CreerNonCompte<TNetDonneeParametresBaseSco>(ABase, ABase->GetProduit());
  try {
    LDonnee->CreerBlocs(ABase, ABaseXiSco, AFabrique);
  } catch (...) {
    LDonnee->Detruire();
    throw;
  }
  ABase->AjouterNetDonnee(LDonnee);
  return LDonnee;
}

}  // namespace tessaron
