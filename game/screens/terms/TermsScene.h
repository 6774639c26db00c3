// Registration of the terms-of-service scene "+GDPR".
#pragma once

/// Registers "+GDPR": the safe-area canvas and the consent popup.
void RegisterTermsScene();
