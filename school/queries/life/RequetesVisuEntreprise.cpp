// The display queries of the host companies and of their people.
#include "school/queries/life/RequetesVisuEntreprise.h"

namespace tessaron {

namespace {

// Returns an empty text when the civility query is none or the number is 0, so callers pass a
// record's NumeroCivilite unchecked. GetLibelle hands its text back through r, which starts empty.
UString Civilite(TRequetesVisuCivilite* AVisu, uint32_t ACivilite) {
  UString r;
  if (AVisu && ACivilite != 0) AVisu->GetLibelle(ACivilite, r);
  return r;
}

// The company's address field; empty for a company that is none.
UString TexteAdresse(TXiEntreprise* AEntreprises, uint32_t AEntreprise,
                     UString TypeCoordonnees::*AChamp) {
  // The checks run left to right: the table pointer must be tested before ArticleExiste is called
  // on it, and existence before GetCoordonnees reads the company.
  if (!AEntreprises || AEntreprise == 0 || !AEntreprises->ArticleExiste(AEntreprise)) return {};
  // AChamp selects the field, so the four lines and the postcode share the checks above. The
  // result is a UString of its own and doesn't depend on how long the address record lives.
  return AEntreprises->GetCoordonnees(AEntreprise).*AChamp;
}

// A text of the address display query for the company's address.
UString TexteVisuCoordonnees(TXiEntreprise* AEntreprises, TRequetesVisuCoordonnees* AVisu,
                             uint32_t AEntreprise,
                             void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&)) {
  UString r;
  // Here the display query is needed as well as the table; with either one missing the text stays
  // empty.
  if (!AEntreprises || !AVisu || AEntreprise == 0 || !AEntreprises->ArticleExiste(AEntreprise))
    return r;
  // The display query works on address numbers, so the company's number is first turned into its
  // NumeroCoordonnees. A company whose number there is 0 has no address to show and leaves r
  // empty.
  if (const uint32_t c = AEntreprises->Article(AEntreprise).NumeroCoordonnees)
    (AVisu->*AOperation)(c, r);
  return r;
}

}  // namespace

// --- TRequetesVisuEntreprise, TRequetesVisuResponsableEntreprise

#define TS_TEXTES_ENTREPRISE(Classe, Entreprises, Visu)                                     \
  UString Classe::GetAdresse1(uint32_t e) {                                                 \
    return TexteAdresse(Entreprises, e, &TypeCoordonnees::Adresse1);                        \
  }                                                                                         \
  UString Classe::GetAdresse2(uint32_t e) {                                                 \
    return TexteAdresse(Entreprises, e, &TypeCoordonnees::Adresse2);                        \
  }                                                                                         \
  UString Classe::GetAdresse3(uint32_t e) {                                                 \
    return TexteAdresse(Entreprises, e, &TypeCoordonnees::Adresse3);                        \
  }                                                                                         \
  UString Classe::GetAdresse4(uint32_t e) {                                                 \
    return TexteAdresse(Entreprises, e, &TypeCoordonnees::Adresse4);                        \
  }                                                                                         \
  UString Classe::GetCodePostal(uint32_t e) {                                               \
    return TexteAdresse(Entreprises, e, &TypeCoordonnees::CodePostal);                      \
  }                                                                                         \
  UString Classe::GetVille(uint32_t e) {                                                    \
    return TexteVisuCoordonnees(Entreprises, Visu, e, &TRequetesVisuCoordonnees::GetVille); \
  }                                                                                         \
  UString Classe::GetPays(uint32_t e) {                                                     \
    return TexteVisuCoordonnees(Entreprises, Visu, e, &TRequetesVisuCoordonnees::GetPays);  \
  }
// Both classes get the same seven bodies and differ in where their pointers are kept. In both, e
// is a company number, so a contact's address texts come straight from the company and are given
// even when it has no contact.
TS_TEXTES_ENTREPRISE(TRequetesVisuEntreprise, FEntreprises, FVisuCoordonnees)
TS_TEXTES_ENTREPRISE(TRequetesVisuResponsableEntreprise, FAdresses.Entreprises,
                     FAdresses.VisuCoordonnees)
#undef TS_TEXTES_ENTREPRISE

UString NomPersonneEntreprise(const TypeMaitreDeStage& APersonne, UStringView ACivilite,
                              TypeModeNomEtPrenom AMode) {
  // Masters and contacts both pass through here, which keeps their names identical in form for a
  // given mode.
  return NomEtPrenomSelonMode(APersonne.Nom, APersonne.Prenoms, ACivilite, AMode);
}

// --- TRequetesVisuMaitreDeStage

uint32_t TRequetesVisuMaitreDeStage::Entreprise(uint32_t AMaitre) const {
  // The 0 given for a missing master travels on as a company number: GetVille(m) then asks for the
  // town of company 0, which TexteVisuCoordonnees answers with an empty text.
  return FMaitres && FMaitres->ArticleExiste(AMaitre) ? FMaitres->Article(AMaitre).NumeroEntreprise
                                                      : 0;
}

// Works from the record passed in and doesn't look the master up, so the record need not be
// stored.
UString TRequetesVisuMaitreDeStage::FormaterNom(const TypeMaitreDeStage& AMaitre,
                                                TypeModeNomEtPrenom AMode) {
  return NomPersonneEntreprise(AMaitre, Civilite(FVisuCivilite, AMaitre.NumeroCivilite), AMode);
}

UString TRequetesVisuMaitreDeStage::NomMaitreDeStage(uint32_t AMaitre, TypeModeNomEtPrenom AMode) {
  // Article is reached only once the master is known to exist.
  if (!FMaitres || !FMaitres->ArticleExiste(AMaitre)) return {};
  return FormaterNom(FMaitres->Article(AMaitre), AMode);
}

UString TRequetesVisuMaitreDeStage::GetCivilite(uint32_t AMaitre) {
  if (!FMaitres || !FMaitres->ArticleExiste(AMaitre)) return {};
  return Civilite(FVisuCivilite, FMaitres->Article(AMaitre).NumeroCivilite);
}

// This getter and the six after it test FVisuEntreprise alone, since a missing master is already
// covered by the 0 from Entreprise.
UString TRequetesVisuMaitreDeStage::GetAdresse1(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetAdresse1(Entreprise(m)) : UString();
}
UString TRequetesVisuMaitreDeStage::GetAdresse2(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetAdresse2(Entreprise(m)) : UString();
}
UString TRequetesVisuMaitreDeStage::GetAdresse3(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetAdresse3(Entreprise(m)) : UString();
}
UString TRequetesVisuMaitreDeStage::GetAdresse4(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetAdresse4(Entreprise(m)) : UString();
}
UString TRequetesVisuMaitreDeStage::GetCodePostal(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetCodePostal(Entreprise(m)) : UString();
}
UString TRequetesVisuMaitreDeStage::GetVille(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetVille(Entreprise(m)) : UString();
}
UString TRequetesVisuMaitreDeStage::GetPays(uint32_t m) {
  return FVisuEntreprise ? FVisuEntreprise->GetPays(Entreprise(m)) : UString();
}

// --- TRequetesVisuResponsableEntreprise

bool TRequetesVisuResponsableEntreprise::Responsable(uint32_t AEntreprise,
                                                     TypeMaitreDeStage& AResponsable) const {
  // Callers may read AResponsable only after a true result. The tests before the search spare it a
  // null table and company 0.
  return FMaitres && AEntreprise != 0 &&
         FMaitres->ChercherResponsableEntreprise(AEntreprise, AResponsable);
}

UString TRequetesVisuResponsableEntreprise::NomResponsable(uint32_t AEntreprise,
                                                           TypeModeNomEtPrenom AMode) {
  TypeMaitreDeStage r;
  // Leaving here, before any formatting, is what makes every mode empty for a company without
  // contact.
  if (!Responsable(AEntreprise, r)) return {};
  return NomPersonneEntreprise(r, Civilite(FVisuCivilite, r.NumeroCivilite), AMode);
}

UString TRequetesVisuResponsableEntreprise::GetCivilite(uint32_t AEntreprise) {
  TypeMaitreDeStage r;
  // The contact is searched again on each call; nothing is kept between GetCivilite and
  // NomResponsable, so a change of contact shows at the next call.
  return Responsable(AEntreprise, r) ? Civilite(FVisuCivilite, r.NumeroCivilite) : UString();
}

}  // namespace tessaron
