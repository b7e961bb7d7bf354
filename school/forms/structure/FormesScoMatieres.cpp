// The stored forms of holidays, hour labels, subjects, MEF and national
// staging teachers, their creators of initial records, the texts by country
// and the services the forms reach (FormesScoMatieres.h).
#include "school/forms/structure/FormesScoMatieres.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/BaseXiUTI.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/structure/FormesScoMatieresProfesseursOutils.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/queries/core/RequetesDomaines.h"
#include "valeurs/CustomTime.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {

namespace {

// Serves two kinds of work: fixing up records as they come out of a stored file, and describing
// each table so that it can be read and written. The text table below feeds the origin rules,
// which the form for older subjects calls on each article after its conversion. Forms also declare
// which stored idents become record numbers. Two creators supply initial records, for hour labels
// and for the empty subject. The declarations at the end tie a table to its current form, its
// older form and its creator where it has them, and one function appends them to a list.
struct TTextesPaysMP {
  TypePaysDistribution Pays;
  const char16_t* MatiereNonDesignee;
  const char16_t* ReservationSalle;
  const char16_t* ProfesseurNonDesigne;
};

// The countries whose texts differ from the French ones.
constexpr std::array<TTextesPaysMP, 4> KTextesPaysMP = {{
    {TypePaysDistribution::ITALIE, u"Materia non assegnata", u"Prenotazione di un'aula",
     u"- Non ancora assegnato -"},
    {TypePaysDistribution::PAYSBAS, u"Vak niet toegekend", u"Reservatie lokaal",
     u"- Nog niet aangeduid -"},
    {TypePaysDistribution::ALLEMAGNE, u"Matière non désignée", u"Raumreservieren",
     u"- Noch nicht bezeichnet -"},
    {TypePaysDistribution::ANGLETERRE, u"Subject not indicated", u"Room reservation",
     u"- Not yet assigned -"},
}};
// Kept apart from the array because it is the fallback of the lookup: its Pays value is never
// compared.
constexpr TTextesPaysMP KTextesFranceMP = {TypePaysDistribution::FRANCE, u"Matière non désignée",
                                           u"Réservation de salle", u"- Non encore désigné -"};

// A country absent from the array gets the French texts, so the result is usable for any value.
// The reference points to constants of the program and stays valid after the call.
const TTextesPaysMP& TextesPaysMP(TypePaysDistribution APays) {
  for (const TTextesPaysMP& t : KTextesPaysMP)
    if (t.Pays == APays) return t;
  return KTextesFranceMP;
}

const TypeVersion KVersionMP12{12, 0, 0, 0};
const TypeVersion KVersionMP24{24, 0, 0, 0};

}  // namespace

UString TexteMatiereNonDesignee(TypePaysDistribution APays) {
  return TextesPaysMP(APays).MatiereNonDesignee;
}
UString TexteReservationSalle(TypePaysDistribution APays) {
  return TextesPaysMP(APays).ReservationSalle;
}
UString TexteProfesseurNonDesigne(TypePaysDistribution APays) {
  return TextesPaysMP(APays).ProfesseurNonDesigne;
}

// The label is compared as received, without trimming: a single blank is not empty and gives
// OCMa_Utilisateur. Only ASCII letters ignore case, so for FRANCE "MATIÈRE NON DÉSIGNÉE" does not
// match, while "MATIÈRE NON DéSIGNéE" fails too because of its È. An empty label with a code "X"
// is not the empty subject either, as both must be empty.
TypeOrigineCreationMatiere OrigineMatiereAvant24(UStringView ALibelle, UStringView ACode,
                                                 bool ANonDesigneeExiste, bool AReservationExiste,
                                                 TypePaysDistribution APays) {
  if (ALibelle.empty() && ACode.empty()) return OCMa_Vide;
  const TTextesPaysMP& t = TextesPaysMP(APays);
  // With ITALIE, "MATERIA NON ASSEGNATA" takes the predefined origin while the flag is false. Once
  // the flag is true the same label falls through to OCMa_Utilisateur, so a duplicate does not
  // claim the origin a second time.
  if (!ANonDesigneeExiste && EgalAsciiSansCasse(ALibelle, t.MatiereNonDesignee))
    return OCMa_Util_NonDesignee;
  if (!AReservationExiste && EgalAsciiSansCasse(ALibelle, t.ReservationSalle))
    return OCMa_Util_ReservationSalle;
  return OCMa_Utilisateur;
}

// Unlike the subject rule, this one trims first and takes no flag for an existing record: several
// teachers bearing the text all get OCPr_Pre_NonDesigne. For FRANCE, " - NON encore désigné - "
// matches after trimming, and a name made of blanks gives OCPr_Vide.
TypeOrigineCreationProfesseur OrigineProfesseurAvant24(UStringView ANom,
                                                       TypePaysDistribution APays) {
  const UStringView LNom = Rogner(ANom);
  if (LNom.empty()) return OCPr_Vide;
  if (EgalAsciiSansCasse(LNom, TextesPaysMP(APays).ProfesseurNonDesigne))
    return OCPr_Pre_NonDesigne;
  return OCPr_Utilisateur;
}

UString StrHoraireStocke(TDateTime AHoraire) {
  // DateTimeEnMinutes rounds to the millisecond first: 1/3 is 08:00, not 07:59.
  const int32_t m =
      TCustomTime::DateTimeEnMinutes(std::isfinite(AHoraire.Valeur) ? AHoraire.Valeur : 0.0);
  // Gives two characters whatever the size of v, which must not be negative: 5 gives "05", and 125
  // would give "25" because only the last two digits are kept.
  const auto Deux = [](int32_t v) {
    return UString{static_cast<char16_t>(u'0' + v / 10 % 10), static_cast<char16_t>(u'0' + v % 10)};
  };
  // 13:05 is 785 minutes: 785 / 60 = 13 and 785 % 60 = 5, hence "13", the hour letter, "05". The
  // letter comes from the current duration settings, so the text depends on them at the time of
  // the read.
  return Deux(m / 60) + ParametresTextesDurees().UniteHeures + Deux(m % 60);
}

IPtr<IServiceVille> GetServiceVille(const TBaseXi* ABase) {
  return ServiceRecense<IServiceVille>(ABase);
}
IPtr<IServiceVille> GetServiceVille(const TListeProxiesServicesInvocables* AListe) {
  return ServiceRecense<IServiceVille>(AListe);
}

// --- Forms.

void TNetJourFerie::ConvertirPostTable(IPtr<IErreur>& AErreur) {
  // The inherited work comes first, so the cache is dropped once the table has gone through it.
  // Without a base or its domain queries there is nothing to invalidate.
  TFormeStockeeGenerique::ConvertirPostTable(AErreur);
  if (BaseXiSco() && BaseXiSco()->RequetesDomaines())
    BaseXiSco()->RequetesDomaines()->InvaliderDomaineSemainesChomees();
}

void TNetLibelleHoraire::ApresConversionDepuisNet(const TypeNetLibelleHoraire& s,
                                                  TypeLibelleHoraire& m, IPtr<IErreur>&, int32_t) {
  m.StrHoraire = StrHoraireStocke(s.Horaire);
}

namespace {

// Shared by the current and the older subject form, whose records name these two fields alike. A
// field renamed in one record must be followed here for both.
void ReferencesMatiereMP(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentMetaMatiere",
               .ChampNumero = u"NumeroMetaMatiere",
               .Cible = &TXiMetaMatiere::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentDiscipline",
               .ChampNumero = u"NumeroDiscipline",
               .Cible = &TXiDiscipline::ClasseStatique()});
}

}  // namespace

void TNetMatiere::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesMatiereMP(r);
}

void TNetMatiereAvant2400::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesMatiereMP(r);
}

// Completes one article: first the origin, which the older record does not hold, then the
// meta-subject. The second step depends on the first, since the empty subject is left without one.
void TNetMatiereAvant2400::ApresConversionDepuisNet(const TypeNetMatiereAvant2400& s,
                                                    TypeMatiere& m, IPtr<IErreur>& e, int32_t) {
  TXiMatiere* LMatieres = BaseXiSco() ? BaseXiSco()->XiMatiere() : nullptr;
  // Asked again for each article rather than kept, because the answer can change while the table
  // fills. Without a base or subject table both flags are false, and a matching label then takes
  // the predefined origin.
  const bool LNonDesigneeExiste = LMatieres && LMatieres->GetNumeroStd(OCMa_Util_NonDesignee) != 0;
  const bool LReservationExiste =
      LMatieres && LMatieres->GetNumeroStd(OCMa_Util_ReservationSalle) != 0;
  m.OrigineCreation =
      OrigineMatiereAvant24(s.Libelle, s.Code, LNonDesigneeExiste, LReservationExiste, Pays);
  // The test looks at the converted record, not at the stored ident: whatever left
  // m.NumeroMetaMatiere at zero leads to the default meta-subject.
  if (m.OrigineCreation == OCMa_Vide || m.NumeroMetaMatiere != 0) return;
  // When the service is absent the number stays zero and no error is raised.
  if (IPtr<IServiceMetaMatiere> LService = ServiceRecense<IServiceMetaMatiere>(BaseXiSco())) {
    try {
      // The local n keeps m untouched if the call throws. The failure is then reported through e,
      // and the article keeps a zero meta-subject. Only Exception and its descendants are caught
      // here.
      uint32_t n = 0;
      LService->ChercherOuCreerNonDesignee(n);
      m.NumeroMetaMatiere = n;
    } catch (const Exception& x) {
      ErreurConversionLecture(e, x.Message());
    }
  }
}

void TNetMatiereGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The ident and number fields do not have matching names here, so neither can be derived from
  // the other. Unlike the subject references, this one is marked Obligatoire.
  r.push_back({.ChampIdent = u"IdentEtablissement",
               .ChampNumero = u"NumeroEtablissementBase",
               .Cible = &TXiEtablissementBase::ClasseStatique(),
               .Obligatoire = true});
}

void TNetMEF::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentNiveau",
               .ChampNumero = u"NumeroNiveau",
               .Cible = &TXiNiveau::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentMEFGEP",
               .ChampNumero = u"NumeroMEFGEP",
               .Cible = &TXiMEFGEP::ClasseStatique()});
}

void TNetMEFGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentMEFStat4",
               .ChampNumero = u"NumeroMEFStat4",
               .Cible = &TXiMEFStat4GEP::ClasseStatique()});
}

// --- Creators.

void TGestionnaireArticlesInitiauxLibelleHoraire::CreerArticlesInitiaux(bool) {
  TXiLibelleHoraire* t = FBaseXiSco->XiLibelleHoraire();
  // A single existing label is enough to prevent the defaults, so a later call adds nothing to a
  // filled table.
  if (!t || t->NbArticles() > 0) return;
  IPtr<IServiceLibelleHoraire> LService = ServiceRecense<IServiceLibelleHoraire>(FBaseXiSco);
  if (!LService) return;
  try {
    // One third of a day is 8 hours. Any exception is traced and stops here, so a failure does not
    // interrupt the caller.
    LService->InitialiserParDefaut(TDateTime(1.0 / 3.0));
  } catch (...) {
    TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
  }
}

// Looks for the empty subject by origin, then by empty label and code, and creates it as a last
// resort. With ARechercheSeule the two searches still run, but nothing is created or modified.
void TGestionnaireArticlesInitiauxMatiere::PreparerArticlesInitiaux(bool ARechercheSeule) {
  TXiMatiere* t = FBaseXiSco->XiMatiere();
  if (!t) return;
  uint32_t n = t->GetNumeroStd(OCMa_Vide);
  if (n == 0) {
    TypeMatiere r;
    t->ValeursParDefaut(r);
    r.Code.clear();
    r.Libelle.clear();
    // Finds a record that is empty but does not carry the origin OCMa_Vide, which avoids creating
    // a second one beside it.
    n = t->ChercherParLibelleEtCode(r.Libelle, r.Code);
    if (n == 0 && !ARechercheSeule) {
      if (IPtr<IServiceMatiere> LService = ServiceRecense<IServiceMatiere>(FBaseXiSco)) {
        try {
          LService->Creer(r.Libelle, r.Code, r.NumeroMetaMatiere, CCouleurMatiereDefaut, false,
                          false, n);
        } catch (...) {
          TracerEchecArticleInitial(t, OCMa_Vide, MessageDe(std::current_exception(), u"?"));
          // The call may have set n before throwing; zero makes the following step skip the
          // record.
          n = 0;
        }
      }
    }
    // The record is read back in full because r still holds the default values: writing it as it
    // stands would overwrite those of a record found by the search. If the read fails the origin
    // is not set, but n is still registered below.
    if (n != 0 && !ARechercheSeule && t->Lire(n, r)) {
      r.OrigineCreation = OCMa_Vide;
      t->Modifier(n, r);
    }
  }
  // Reached in look-up mode too, and with n at zero when no empty subject was found or created.
  t->SetNumeroMatiereVide(n);
}

// --- National staging and forecast teachers.

namespace {

void ReferencesProfesseurGEPMP(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentEtablissement",
               .ChampNumero = u"NumeroEtablissementBase",
               .Cible = &TXiEtablissementBase::ClasseStatique(),
               .Obligatoire = true});
}

}  // namespace

void TNetProfesseurGEP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesProfesseurGEPMP(r);
}

// IdentDiscipline exists in the older record only, and no reference is declared for it.
void TNetProfesseurGEPAvant2400::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesProfesseurGEPMP(r);
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationJourFerie() {
  // Built at the first call and kept until the program ends, as the list of declarations holds its
  // address.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"JOURFERIE", &TXiJourFerie::ClasseStatique(), &ConstruireForme<TNetJourFerie>,
                    {KVersionMP20, {}, {}, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationLibelleHoraire() {
  // The lambda completes the declaration before it becomes constant, and runs once.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"LIBELLEHORAIRE", &TXiLibelleHoraire::ClasseStatique(),
                      &ConstruireForme<TNetLibelleHoraire>,
                      {KVersionMP24, KVersionMP24, KVersionMP24, KVersionMP24});
    r.Createur = &CreateurMP<TGestionnaireArticlesInitiauxLibelleHoraire>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMatiere() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"MATIERE", &TXiMatiere::ClasseStatique(), &ConstruireForme<TNetMatiere>,
                      {KVersionMP20, {}, {}, {}});
    // Files below 24 have no origin byte after Ident. Reading them with the current record would
    // shift every later field, hence the separate form; 24 itself uses the current one.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetMatiereAvant2400>}};
    r.Createur = &CreateurMP<TGestionnaireArticlesInitiauxMatiere>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMatiereGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MATIEREGEP", &TXiMatiereGEP::ClasseStatique(),
                    &ConstruireForme<TNetMatiereGEP>, {KVersionMP20, {}, KVersionMP12, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationMEF() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"MEF", &TXiMEF::ClasseStatique(), &ConstruireForme<TNetMEF>, {KVersionMP20, {}, {}, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationMEFGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MEFGEP", &TXiMEFGEP::ClasseStatique(), &ConstruireForme<TNetMEFGEP>,
                    {KVersionMP20, {}, KVersionMP12, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationMEFStat4GEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"MEFSTAT4GEP", &TXiMEFStat4GEP::ClasseStatique(),
                    &ConstruireForme<TNetMEFStat4GEP>, {KVersionMP20, {}, KVersionMP12, {}});
  return d;
}

const TDeclarationTableStockee& DeclarationProfesseurGEP() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"PROFESSEURGEP", &TXiProfesseurGEP::ClasseStatique(),
                      &ConstruireForme<TNetProfesseurGEP>, {KVersionMP20, {}, KVersionMP12, {}});
    // Here the older layout has one field more, IdentDiscipline, between NumeroIndividu and Nom.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetProfesseurGEPAvant2400>}};
    return r;
  }();
  return d;
}

void AjouterDeclarationsMatieres(TListeDeclarationsTables& AListe) {
  // MEFStat4GEP precedes MEFGEP, which precedes MEF: along this chain a table comes after the one
  // its references target. Calling the function twice on one list would append the same addresses
  // twice.
  for (const TDeclarationTableStockee* d :
       {&DeclarationJourFerie(), &DeclarationLibelleHoraire(), &DeclarationMatiere(),
        &DeclarationMatiereGEP(), &DeclarationMEFStat4GEP(), &DeclarationMEFGEP(),
        &DeclarationMEF(), &DeclarationProfesseurGEP()})
    AListe.push_back(d);
}

}  // namespace tessaron
